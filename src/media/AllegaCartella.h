// The attachments window frmAllegaCartella: the three attachment slots of
// the record the records window shows, each a file name and a description.
// "Sfoglia..." copies a chosen file into the attachments folder and names it
// in the slot, "Apri" opens the slot's file on the desktop, the small
// picture beside a name empties the slot's name (the file stays in the
// folder). "Applica e chiudi" hands the six texts to the window's target;
// "Annulla" hands nothing. The window never writes the archive.
//
// Per use: its opener sets the memory label, the six texts and the target
// before showing it; without a target "Applica e chiudi" leaves the window
// open and hands nothing.
#pragma once

#include "platform/FixedDialog.h"

#include <QList>
#include <QStringList>

#include <functional>

class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAllegaCartella : public FixedDialog
{
    Q_OBJECT

public:
    // The memory label of the records window.
    static constexpr QStringView kMemoryRecords = u"dipendenti";

    explicit frmAllegaCartella(QWidget *parent);

    // The six texts in the order File01, Desc01, File02, Desc02, File03,
    // Desc03, each trimmed.
    using Target = std::function<void(const QStringList &texts)>;
    void setTarget(Target target) { m_target = std::move(target); }
    void setMemory(const QString &memory);
    // Fills the slots from the six texts in that order, trimmed.
    void setAttachments(const QStringList &texts);
    // The six texts as they stand, trimmed.
    QStringList attachments() const;

    struct Slot
    {
        QLineEdit *txtFile;
        QLineEdit *txtDesc;
        PictureButton *imgCancella;
        QPushButton *btnSfoglia;
        QPushButton *btnApri;
    };
    const Slot &slot(int index) const { return m_slots.at(index); }

    void txtFileChange(int slot);
    void btnSfogliaClick(int slot);
    void btnApriClick(int slot);
    void imgCancellaClick(int slot);
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    void buildSlot(int index, int top);
    // Copies the chosen file into the attachments folder under name. True
    // when the slot is to name it: copied, already there, or the user kept
    // the file of that name in the folder. A failed copy is told with the
    // system's reason and leaves the folder as it was.
    bool attach(const QString &source, const QString &name);

    Target m_target;
    QList<Slot> m_slots;
    QLabel *m_lblMemory;
};
