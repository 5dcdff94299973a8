// The company data dialog frmDatiEnte: the four company texts of the badge
// in four fields; "Applica e chiudi" hands them to the target its opener
// set (to none without one) and closes, "Annulla" closes without changes. Nothing
// is written to disk here: the badge window stores the texts when it is
// left.
#pragma once

#include "badges/BadgeSettings.h"
#include "platform/FixedDialog.h"

#include <functional>

class QLabel;
class QLineEdit;

class frmDatiEnte : public FixedDialog
{
    Q_OBJECT

public:
    explicit frmDatiEnte(QWidget *parent);

    using Target = std::function<void(const CompanyData::Texts &texts)>;
    void setTarget(Target target) { m_target = std::move(target); }
    void setMemory(const QString &memory);
    // The fields take the texts trimmed.
    void setTexts(const CompanyData::Texts &texts);

    void btnAnnullaClick();
    void btnApplicaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Target m_target;
    std::array<QLineEdit *, 4> m_fields{};
    QLabel *m_lblMemory = nullptr;
};
