/*
 * Hands out each fixed text of the employee search and badge import windows, one function per
 * text, each built from a UTF-16 literal; nothing is kept between calls, so they can be called in
 * any order.
 */
#include "search/SearchTexts.h"

#include <array>

using namespace Qt::StringLiterals;

namespace SearchTexts {

QString caption()
{
    return u" Trova schede dipendenti in archivio"_s;
}

QString importCaption()
{
    return u" Importa dati dipendenti"_s;
}

QString filterCaption(int index)
{
    // The order must stay that of EmployeeSearch::kFilterFields and of the window's kFilters,
    // because captions, fields and edits are paired only by index.
    static constexpr std::array<const char16_t *, 10> captions = {
        u"Cognome e nome:", u"Data di nascita (gg/mm/aaaa):",
        u"Cittadinanza:",   u"Luogo di nascita:",
        u"Codice fiscale:", u"Lingue conosciute:",
        u"Qualifica:",      u"Reparto:",
        u"Mansioni:",       u"Note:",
    };
    // An index outside 0 to 9 gives an empty string instead of reading past the table, so
    // filterCaption(10) and filterCaption(-1) both return an empty QString.
    return index >= 0 && index < int(captions.size()) ? QString::fromUtf16(captions[size_t(index)])
                                                      : QString();
}

QString close()
{
    return u"Chiudi"_s;
}

QString search()
{
    return u"Cerca"_s;
}

QString quickFind()
{
    return u"Trova"_s;
}

QString print()
{
    return u"Stampa"_s;
}

QString waiting()
{
    return u"Ricerca schede in corso. Attendere..."_s;
}

QString doubleClickHint()
{
    return u"Fare doppio clic sulla voce in elenco per richiamare la scheda"_s;
}

QString count(qsizetype lines)
{
    // The number goes between two fixed pieces, so count(3) gives "Il presente riepilogo contiene
    // 3 schede".
    return u"Il presente riepilogo contiene "_s + QString::number(lines) + u" schede"_s;
}

QString quickFindNotApplicable()
{
    return u"Ricerca non applicabile: la lista non contiene nessuna voce."_s;
}

QString printTitle()
{
    return u"Riepilogo schede dipendenti in archivio"_s;
}

QString filterInstructions()
{
    return u"Compilare uno o più campi e premere Cerca: vengono elencate le schede in cui compaiono tutti i "
           u"testi indicati. Senza alcun testo vengono elencate tutte le schede dell'archivio."_s;
}

QString resultTitle()
{
    return u"Schede dipendenti trovate in archivio"_s;
}

QString quickFindInstructions()
{
    return u"Scrivere una parola e premere Trova per cercarla nell'elenco"_s;
}

QString resultListName()
{
    return u"Schede trovate"_s;
}

} // namespace SearchTexts
