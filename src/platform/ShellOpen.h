// What the shell-open operation hands to the desktop: the caller's text
// turned into the address of a document, a web page or a new e-mail.
#pragma once

#include <QString>
#include <QUrl>

namespace ShellOpen {

// Removes the enclosing double quotes the callers put around paths and
// "mailto:" texts. "mailto:" texts and web addresses (http:, https:, ftp:,
// file:, or beginning with "www.", which gets "http://") become an address
// as they are, blanks in a subject or body included; anything else is a
// file path. An empty text gives an invalid address.
QUrl urlFor(const QString &command);

} // namespace ShellOpen
