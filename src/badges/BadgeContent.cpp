/*
 * Fills the texts and pictures of one badge's Content. build calls setCompany, which writes the
 * four company texts into the first kCompany slots of content.texts, then setEmployee, which
 * writes the five employee fields after them. A null logo or photo gets a placeholder that is read
 * once from the program's resources and then kept. stored reads the company data, logo and photo
 * of a program directory through storedCompany and storedPhoto. Both of these go through
 * storedPicture, which tells a missing file (null, said nowhere) from an unreadable one (null,
 * reported).
 */
#include "badges/BadgeContent.h"

#include "archive/PictureFile.h"
#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "badges/BadgeTexts.h"
#include "resources/Resources.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace BadgeContent {

namespace {

// The number of company texts; setEmployee writes from this index on, so the employee texts follow
// the company ones in content.texts.
constexpr size_t kCompany = std::tuple_size_v<CompanyData::Texts>;

QImage programPicture(const QString &resource, QSize size)
{
    // The picture comes from a ":/" resource path, so resources are initialised before it is read.
    Resources::init();
    return PictureFile::readOrSheet(resource, size);
}

// A picture of the directory: null when the file is missing or unreadable,
// the reason told in unreadable for the latter.
QImage storedPicture(const QString &path, QStringList *unreadable, QSize within = {})
{
    // A missing file is not reported in unreadable: only a file that exists but fails to decode
    // is.
    if (!QFileInfo::exists(path))
        return {};
    QString error;
    // An invalid within (the default QSize) reads the picture at full size; a valid one has it
    // reduced while it is decoded.
    QImage picture =
        within.isValid() ? PictureFile::read(path, within, &error) : PictureFile::read(path, &error);
    if (picture.isNull() && unreadable)
        unreadable->append(u"%1: %2"_s.arg(path, error));
    return picture;
}

} // namespace

QImage photoPlaceholder()
{
    // A function-local static: the resource is decoded on the first call only, and every later
    // call returns that same image.
    static const QImage silhouette = programPicture(u":/images/badges/imgBianco.png"_s, QSize(136, 174));
    return silhouette;
}

QImage logoPlaceholder()
{
    static const QImage logo = programPicture(u":/images/badges/logo_placeholder.png"_s, CompanyLogo::kSize);
    return logo;
}

void setCompany(BadgeTemplate::Content &content, const CompanyData::Texts &company, const QImage &logo)
{
    const QString placeholders[] = {BadgeTexts::companyNamePlaceholder(), BadgeTexts::addressPlaceholder(),
                                    BadgeTexts::contactsPlaceholder(), BadgeTexts::notesPlaceholder()};
    for (size_t i = 0; i < kCompany; ++i) {
        // A text of blanks only is empty after trimming and so shows its placeholder, like a
        // missing one.
        const QString text = TextRules::trimmed(company[i]);
        content.texts[i] = text.isEmpty() ? placeholders[i] : text;
    }
    content.logo = logo.isNull() ? logoPlaceholder() : logo;
}

void setEmployee(BadgeTemplate::Content &content, const EmployeeRecord *record, const QImage &photo)
{
    const EmployeeField fields[] = {EmployeeField::Dipendente, EmployeeField::Reparto,
                                    EmployeeField::Qualifica, EmployeeField::DataRil, EmployeeField::DataSca};
    const QString placeholders[] = {
        BadgeTexts::employeePlaceholder(),      BadgeTexts::departmentPlaceholder(),
        BadgeTexts::qualificationPlaceholder(), BadgeTexts::datePlaceholder(),
        BadgeTexts::datePlaceholder(),
    };
    // Fails to compile unless the texts array has room for exactly the company texts plus these
    // five fields.
    static_assert(std::size(fields) == std::tuple_size_v<decltype(content.texts)> - kCompany);
    for (size_t i = 0; i < std::size(fields); ++i)
        content.texts[kCompany + i] = record ? TextRules::trimmed((*record)[fields[i]]) : placeholders[i];
    content.photo = photo.isNull() ? photoPlaceholder() : photo;
}

BadgeTemplate::Content build(const EmployeeRecord *record, const CompanyData::Texts &company,
                             const QImage &photo, const QImage &logo)
{
    BadgeTemplate::Content content;
    setCompany(content, company, logo);
    setEmployee(content, record, photo);
    return content;
}

BadgeTemplate::Content stored(const QString &directory, const EmployeeRecord &record, qint64 number,
                              QStringList *unreadable)
{
    const Company company = storedCompany(directory, unreadable);
    // No within is passed, so the photo is read at full size.
    return build(&record, company.texts, storedPhoto(directory, number, {}, unreadable), company.logo);
}

Company storedCompany(const QString &directory, QStringList *unreadable)
{
    return {CompanyData::read(DataFiles::companyData(directory)),
            storedPicture(DataFiles::logo(directory), unreadable)};
}

QImage storedPhoto(const QString &directory, qint64 number, QSize within, QStringList *unreadable)
{
    return storedPicture(DataFiles::photo(number, directory), unreadable, within);
}

} // namespace BadgeContent
