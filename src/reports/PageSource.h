// Pages handed over one at a time: a printout too large to hold whole (a
// sheet of a thousand badges) builds each page when it is drawn and lets it
// go afterwards. A prepared report is the simplest source.
#pragma once

#include "reports/ReportLayout.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace Report {

class PageSource
{
public:
    virtual ~PageSource() = default;

    // The name of the print job and the preview's caption.
    virtual QString title() const = 0;
    virtual int count() const = 0;
    // The paper of page index (mm, as it is turned), known without building
    // the page.
    virtual QSizeF paper(int index) const = 0;
    // Its paper size code: A4 for paper of A4's size.
    virtual int sizeCode(int index) const;
    // Page index as it will be drawn on, without its items: what a printer
    // is set up from before any page is built.
    PreparedPage blank(int index) const;
    // Page index (0-based) laid out; none, with the reason in error, when it
    // cannot be built.
    virtual std::optional<PreparedPage> page(int index, QString *error = nullptr) const = 0;
};

// The pages of a prepared report; the report must outlive the source.
class PreparedPages : public PageSource
{
public:
    explicit PreparedPages(const PreparedReport &report) : m_report(report) {}

    QString title() const override { return m_report.title; }
    int count() const override { return int(m_report.pages.size()); }
    QSizeF paper(int index) const override { return m_report.pages.at(index).paper; }
    int sizeCode(int index) const override { return m_report.pages.at(index).sizeCode; }
    std::optional<PreparedPage> page(int index, QString * = nullptr) const override
    {
        return m_report.pages.at(index);
    }

private:
    const PreparedReport &m_report;
};

} // namespace Report
