/*
 * Talks to the X server through the xcb connection Qt already holds. It reads the attributes,
 * geometry and window-manager properties of a widget's native window, and sends keyboard and mouse
 * input through XTEST as real devices would. Every public function asks connection() first, so on
 * any other platform it reports nothing and sends nothing. A key symbol is looked up in the plain
 * and shifted columns of the server's keyboard map; a symbol the map lacks is first bound to a
 * free key code.
 */
#include "support/X11Display.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace X11Display {

namespace {

struct FreeReply
{
    // xcb replies are allocated with malloc and belong to the caller, so Reply frees them with
    // std::free when it goes out of scope.
    void operator()(void *reply) const { std::free(reply); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t *connection()
{
    // Only the xcb platform has an X connection; on every other platform each caller gets null.
    if (QGuiApplication::platformName() != u"xcb"_s)
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root(xcb_connection_t *c)
{
    // The root window of the first screen the setup lists.
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // only_if_exists is false, so an unknown name is created on the server. XCB_ATOM_NONE comes
    // back only when no reply arrives.
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString atomName(xcb_connection_t *c, xcb_atom_t a)
{
    Reply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr));
    if (!reply)
        return {};
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t *c, xcb_window_t w, const char *name)
{
    // Reads up to 4096 32-bit units (16 KiB) of any type from the start of the property; anything
    // beyond that is not read.
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        c, xcb_get_property(c, false, w, atom(c, name), XCB_ATOM_ANY, 0, 4096), nullptr));
}

QList<quint32> cardinals(xcb_connection_t *c, xcb_window_t w, const char *name)
{
    QList<quint32> values;
    const auto reply = property(c, w, name);
    // Only 32-bit properties are read as numbers. The value length is in bytes, hence the / 4 for
    // the count.
    if (!reply || reply->format != 32)
        return values;
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        values.append(data[i]);
    return values;
}

QStringList atoms(xcb_connection_t *c, xcb_window_t w, const char *name)
{
    QStringList names;
    // Each value is taken as an atom and named with its own round trip to the server.
    for (const quint32 value : cardinals(c, w, name))
        names.append(atomName(c, value));
    return names;
}

QString text(xcb_connection_t *c, xcb_window_t w, const char *name)
{
    const auto reply = property(c, w, name);
    // Only 8-bit properties count as text, and they are decoded as UTF-8.
    if (!reply || reply->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

void fake(xcb_connection_t *c, uint8_t type, uint8_t detail, QPoint at = {})
{
    // Motion is given against the root window, so at is in screen coordinates; key and button
    // events name no window. The flush sends the request at once instead of leaving it in xcb's
    // buffer.
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? root(c) : XCB_NONE,
                        int16_t(at.x()), int16_t(at.y()), 0);
    xcb_flush(c);
}

// The key code that gives the key symbol, and whether Shift is needed.
std::pair<xcb_keycode_t, bool> keyFor(xcb_connection_t *c, xcb_keysym_t symbol)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    // count covers every key code the server reports, so the reply holds count rows of
    // keysyms_per_keycode symbols.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr));
    if (!map)
        return {0, false};
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perKey = map->keysyms_per_keycode;
    // Column 0 holds the plain symbol and column 1 the shifted one. Every key is searched in
    // column 0 before any key in column 1, so a symbol reachable both ways is typed without Shift.
    // With perKey 4, a match at index 41 is key i = 10 in column 1: code min_keycode + 10, with
    // Shift.
    for (int shift = 0; shift < 2 && shift < perKey; ++shift) {
        for (int i = 0; i < count; ++i) {
            if (symbols[i * perKey + shift] == symbol)
                return {xcb_keycode_t(setup->min_keycode + i), shift == 1};
        }
    }
    return {0, false};
}

// Gives the symbol a key code that had none, in every column of the map so
// that no modifier changes it. Each symbol keeps its own code: a program
// that reads the map late still finds every earlier key as it was.
xcb_keycode_t mapSpareKey(xcb_connection_t *c, xcb_keysym_t symbol)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr));
    if (!map)
        return 0;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perKey = map->keysyms_per_keycode;
    // The search runs from the highest code down. A code counts as free only when every column
    // holds NoSymbol, so no key already in use is overwritten.
    for (int i = count - 1; i >= 0; --i) {
        bool free = true;
        for (int column = 0; column < perKey && free; ++column)
            free = symbols[i * perKey + column] == XCB_NO_SYMBOL;
        if (!free)
            continue;
        const auto code = xcb_keycode_t(setup->min_keycode + i);
        // The same symbol fills every column of the row, so Shift or any other modifier held still
        // yields it.
        const QList<xcb_keysym_t> row(perKey, symbol);
        xcb_change_keyboard_mapping(c, 1, code, uint8_t(perKey), row.constData());
        xcb_flush(c);
        return code;
    }
    return 0;
}

void key(xcb_connection_t *c, xcb_keysym_t symbol, QList<xcb_keysym_t> modifiers = {})
{
    auto [code, shifted] = keyFor(c, symbol);
    // A symbol missing from the map gets a spare code; when none is free, the character is not
    // typed.
    if (!code)
        code = mapSpareKey(c, symbol);
    if (!code)
        return;
    if (shifted)
        modifiers.append(0xffe1 /* Shift_L */);
    QList<xcb_keycode_t> held;
    for (const xcb_keysym_t modifier : std::as_const(modifiers))
        held.append(keyFor(c, modifier).first);
    // The modifiers go down in the order given, then the key is pressed and released, then the
    // modifiers come up in reverse order.
    for (const xcb_keycode_t modifier : std::as_const(held))
        fake(c, XCB_KEY_PRESS, modifier);
    fake(c, XCB_KEY_PRESS, code);
    fake(c, XCB_KEY_RELEASE, code);
    for (auto it = held.crbegin(); it != held.crend(); ++it)
        fake(c, XCB_KEY_RELEASE, *it);
}

// The key symbol of a character: Latin-1 as it is, the euro sign as the
// keyboards have it, anything else by its Unicode value.
xcb_keysym_t symbolFor(QChar ch)
{
    // Below 0x100 the Unicode value is also the keysym. Other characters use 0x1000000 plus the
    // code point: U+0142 becomes 0x1000142.
    if (ch.unicode() < 0x100)
        return ch.unicode();
    if (ch == u'\u20ac')
        return 0x20ac; // EuroSign
    return 0x1000000 | ch.unicode();
}

} // namespace

bool available()
{
    return connection() != nullptr;
}

WindowFacts facts(const QWidget *window)
{
    WindowFacts facts;
    xcb_connection_t *c = connection();
    // WA_WState_Created is checked before winId(), which would otherwise create a native window
    // for the widget. exists stays false when the server returns no attributes for the window.
    if (!c || !window || !window->testAttribute(Qt::WA_WState_Created))
        return facts;
    const auto w = xcb_window_t(window->winId());
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    if (!attributes)
        return facts;
    facts.exists = true;
    facts.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root(c), 0, 0), nullptr));
    if (geometry && origin)
        facts.geometry = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    facts.title = text(c, w, "_NET_WM_NAME");
    facts.state = atoms(c, w, "_NET_WM_STATE");
    facts.allowedActions = atoms(c, w, "_NET_WM_ALLOWED_ACTIONS");
    facts.motifHints = cardinals(c, w, "_MOTIF_WM_HINTS");
    return facts;
}

bool hasKeyboard(const QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // Only the window itself counts; focus on a frame around it or on the root gives false.
    return focus && focus->focus == xcb_window_t(window->winId());
}

QString windowManagerName()
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    // The root's _NET_SUPPORTING_WM_CHECK names a window whose _NET_WM_NAME is the manager's name.
    // The result is empty when the root has no such property.
    const QList<quint32> check = cardinals(c, root(c), "_NET_SUPPORTING_WM_CHECK");
    return check.isEmpty() ? QString() : text(c, check.first(), "_NET_WM_NAME");
}

void click(QPoint global)
{
    if (xcb_connection_t *c = connection()) {
        // The pointer moves first so that the press lands at global; button 1 is the left button.
        fake(c, XCB_MOTION_NOTIFY, 0, global);
        fake(c, XCB_BUTTON_PRESS, 1);
        fake(c, XCB_BUTTON_RELEASE, 1);
    }
}

void doubleClick(QPoint global)
{
    if (xcb_connection_t *c = connection()) {
        fake(c, XCB_MOTION_NOTIFY, 0, global);
        // Two press-and-release pairs, sent back to back with no wait between them.
        for (int i = 0; i < 2; ++i) {
            fake(c, XCB_BUTTON_PRESS, 1);
            fake(c, XCB_BUTTON_RELEASE, 1);
        }
    }
}

void type(const QString &text)
{
    if (xcb_connection_t *c = connection()) {
        // One key is pressed and released for each UTF-16 unit, in order.
        for (const QChar ch : text)
            key(c, symbolFor(ch));
    }
}

void pressKey(Qt::Key which, Qt::KeyboardModifiers modifiers)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    // Symbols for the named keys; letters and digits are computed below.
    static constexpr std::pair<Qt::Key, xcb_keysym_t> kSymbols[] = {
        {Qt::Key_Return, 0xff0d},    {Qt::Key_Tab, 0xff09},    {Qt::Key_Escape, 0xff1b},
        {Qt::Key_Backspace, 0xff08}, {Qt::Key_Delete, 0xffff}, {Qt::Key_Home, 0xff50},
        {Qt::Key_End, 0xff57},       {Qt::Key_Left, 0xff51},   {Qt::Key_Up, 0xff52},
        {Qt::Key_Right, 0xff53},     {Qt::Key_Down, 0xff54},   {Qt::Key_Space, 0x20},
    };
    xcb_keysym_t symbol = 0;
    // A letter maps to its lower-case symbol (Key_A gives 'a'), so a capital needs Shift among the
    // modifiers. The table is checked after these, and a key that matches nothing leaves symbol 0,
    // which sends nothing.
    if (which >= Qt::Key_A && which <= Qt::Key_Z)
        symbol = xcb_keysym_t(u'a' + (which - Qt::Key_A));
    if (which >= Qt::Key_0 && which <= Qt::Key_9)
        symbol = xcb_keysym_t(u'0' + (which - Qt::Key_0));
    for (const auto &[name, keysym] : kSymbols) {
        if (name == which)
            symbol = keysym;
    }
    QList<xcb_keysym_t> held;
    // Held in the order Control, Shift, Alt; key() releases them in reverse.
    if (modifiers & Qt::ControlModifier)
        held.append(0xffe3); // Control_L
    if (modifiers & Qt::ShiftModifier)
        held.append(0xffe1); // Shift_L
    if (modifiers & Qt::AltModifier)
        held.append(0xffe9); // Alt_L
    if (symbol)
        key(c, symbol, held);
}

void pressReturn()
{
    if (xcb_connection_t *c = connection())
        key(c, 0xff0d);
}

} // namespace X11Display
