#include "platform/AccessibleControls.h"

#include "platform/LinkLabel.h"
#include "platform/PictureButton.h"

#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace {

// A label that acts when clicked. Its name is the accessible name set on
// it, else the text it shows, else its tooltip.
class ClickableLabel : public QAccessibleWidget
{
public:
    using Click = void (*)(QWidget *);

    ClickableLabel(QLabel *label, QAccessible::Role role, Click click)
        : QAccessibleWidget(label, role), m_click(click)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return name();
        // The tooltip already read as the name is not read again.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
            widget()->toolTip() == name())
            return QString();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = role() == QAccessible::Link;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction()) {
            if (auto *button = qobject_cast<PictureButton *>(widget());
                button && !button->shortcut().isEmpty())
                return {button->shortcut().toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (widget()->isEnabled())
            m_click(widget());
    }

private:
    QString name() const
    {
        QString name = widget()->accessibleName();
        if (name.isEmpty())
            name = static_cast<const QLabel *>(widget())->text();
        if (name.isEmpty())
            name = widget()->toolTip();
        return name;
    }

    Click m_click;
};

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (className == u"PictureButton"_s) {
        if (auto *button = qobject_cast<PictureButton *>(object))
            return new ClickableLabel(button, QAccessible::PushButton,
                                      [](QWidget *w) { static_cast<PictureButton *>(w)->click(); });
    } else if (className == u"LinkLabel"_s) {
        if (auto *link = qobject_cast<LinkLabel *>(object))
            return new ClickableLabel(link, QAccessible::Link,
                                      [](QWidget *w) { static_cast<LinkLabel *>(w)->click(); });
    }
    return nullptr;
}

} // namespace

namespace AccessibleControls {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace AccessibleControls
