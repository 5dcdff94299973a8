// The general error report: an error that no window handled is shown in an
// error box with its own text, and the action that raised it stops there.
#pragma once

#include <exception>
#include <utility>

class QString;

namespace GeneralError {

// Shows the error's own text (or, for an error that carries no text, a
// fixed one) in an error box. Never throws.
void report(const std::exception &error) noexcept;
void reportUnknown() noexcept;

// The texts those boxes show.
QString textOf(const std::exception &error);
QString unknownText();

} // namespace GeneralError

// Runs f; an exception escaping it is reported and goes no further. True
// when f ran to its end.
template <class F> bool guarded(F &&f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception &error) {
        GeneralError::report(error);
    } catch (...) {
        GeneralError::reportUnknown();
    }
    return false;
}
