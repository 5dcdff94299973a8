/*
 * Builds an iCalendar text from a deadline listing with libical and saves it. exportTo lists the
 * deadlines in force and fetches the installation's calendar identifier, then calls write, which
 * has content build the calendar and SaveFile store it. Each deadline with an expiry becomes an
 * all-day event with an alarm. Each ended record becomes a cancelled event with the same form of
 * identifier, so a calendar holding an earlier export can match it. All events of one export share
 * one stamp and one sequence number.
 */
#include "deadlines/DeadlineCalendar.h"

#include "archive/ArchiveTexts.h"
#include "archive/SaveFile.h"
#include "deadlines/DeadlineTexts.h"
#include "deadlines/DeadlineTypes.h"

#include <QTimeZone>

#include <limits>

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Frees the calendar together with every component added to it, since a libical parent owns its
// children.
struct ComponentFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

icaltimetype dayOf(QDate date)
{
    // The null date is a date-only value, so the event is written as an all-day one with no time
    // zone.
    icaltimetype day = icaltime_null_date();
    day.year = date.year();
    day.month = date.month();
    day.day = date.day();
    return day;
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// The sequence number of every event of one export: seconds since 2024, so
// that a later export's events supersede an earlier one's.
int sequenceOf(const QDateTime &now)
{
    const qint64 since = QDateTime(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc()).secsTo(now);
    // Clamped to the int range of SEQUENCE, so a moment before the base gives 0 rather than a
    // negative number.
    return int(std::clamp<qint64>(since, 0, std::numeric_limits<int>::max()));
}

QString uidOf(const Deadline &deadline, const QString &id)
{
    // A positive record number picks the record form, otherwise the employee's badge form is used.
    // The installation identifier keeps two installations' events apart: record 12 of installation
    // x gives scadenza-12-x@vallora.
    return deadline.record > 0 ? u"scadenza-%1-%2@vallora"_s.arg(deadline.record).arg(id)
                               : u"tesserino-%1-%2@vallora"_s.arg(deadline.employee).arg(id);
}

// The event's identifier, stamp and sequence: what every event has.
icalcomponent *newEvent(const QString &uid, icaltimetype stamp, int sequence)
{
    icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(event, icalproperty_new_uid(utf8(uid).constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_sequence(sequence));
    return event;
}

icalcomponent *eventOf(const Deadline &deadline, const QString &id, icaltimetype stamp, int sequence)
{
    icalcomponent *event = newEvent(uidOf(deadline, id), stamp, sequence);
    // Callers pass only deadlines with an expiry. The end day is exclusive, so ending on the
    // following day gives a one-day event.
    icalcomponent_add_property(event, icalproperty_new_dtstart(dayOf(*deadline.expiry)));
    icalcomponent_add_property(event, icalproperty_new_dtend(dayOf(deadline.expiry->addDays(1))));
    const QString summary = DeadlineTexts::eventSummary(deadline.type, deadline.name);
    icalcomponent_add_property(event, icalproperty_new_summary(utf8(summary).constData()));
    QStringList description;
    if (!deadline.doneText.isEmpty())
        description.append(DeadlineTexts::eventDone(deadline.doneText));
    if (!deadline.note.isEmpty())
        description.append(DeadlineTexts::eventNote(deadline.note));
    // The description is left out when there is neither done text nor note.
    if (!description.isEmpty())
        icalcomponent_add_property(event,
                                   icalproperty_new_description(utf8(description.join(u'\n')).constData()));
    // Transparent, so the event does not mark the day as busy.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));

    icalcomponent *alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm, icalproperty_new_description(utf8(summary).constData()));
    // The trigger is relative to the event's start. For example, 30 warning days give a negative
    // 30-day duration, so the alarm fires 30 days before; zero or negative warning days fire at
    // the start.
    icaltriggertype trigger = icaltriggertype_from_int(0);
    trigger.duration = icaldurationtype_null_duration();
    trigger.duration.is_neg = deadline.warningDays > 0 ? 1 : 0;
    trigger.duration.days = unsigned(std::max(deadline.warningDays, 0));
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_component(event, alarm);
    return event;
}

} // namespace

namespace DeadlineCalendar {

QByteArray content(const DeadlineListing &listing, const QString &installationId, const QDateTime &now)
{
    const Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Vallora//Scadenze//IT"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    // The current moment in UTC stamps every event.
    const icaltimetype stamp =
        icaltime_from_timet_with_zone(time_t(now.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
    const int sequence = sequenceOf(now);
    for (const Deadline &deadline : listing.deadlines) {
        if (deadline.expiry)
            icalcomponent_add_component(calendar.get(), eventOf(deadline, installationId, stamp, sequence));
    }
    // Nothing of the person in a cancelled event: its identifier says
    // which one it ends. The day of the export stands for its date, which
    // every event must have and which a removed record no longer holds.
    for (const qint64 record : listing.ended) {
        Deadline ended;
        ended.record = record;
        icalcomponent *event = newEvent(uidOf(ended, installationId), stamp, sequence);
        icalcomponent_add_property(event, icalproperty_new_dtstart(dayOf(now.date())));
        icalcomponent_add_property(event, icalproperty_new_status(ICAL_STATUS_CANCELLED));
        icalcomponent_add_component(calendar.get(), event);
    }
    // libical allocates the text for the caller, so it is copied into the QByteArray before being
    // freed.
    char *text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

Failure write(const QString &path, const DeadlineListing &listing, const QString &installationId,
              const QDateTime &now)
{
    QString reason;
    // SaveFile fills reason on failure, and the failure carries a message plus the same reason
    // tied to the path.
    if (!SaveFile::writeOutput(path, content(listing, installationId, now), &reason))
        return {DeadlineTexts::calendarNotWritten(reason), ArchiveTexts::fileReason(path, reason)};
    return {};
}

Outcome exportTo(const QString &dataFolder, const QString &path, const QDateTime &now,
                 const QString &typeFilter)
{
    Outcome outcome;
    const DeadlineListing listing = DeadlineList::inForce(dataFolder, now.date(), typeFilter);
    // Each step stops at the first failure, leaving the counts at their defaults.
    if (listing.failure) {
        outcome.failure = listing.failure;
        return outcome;
    }
    const DeadlineTypes::Identifier id = DeadlineTypes::calendarId(dataFolder);
    if (id.failure) {
        outcome.failure = id.failure;
        return outcome;
    }
    outcome.failure = write(path, listing, id.id, now);
    if (!outcome.failure) {
        // Counted only after a successful write, with the same test content uses to make events.
        outcome.events = std::count_if(listing.deadlines.cbegin(), listing.deadlines.cend(),
                                       [](const Deadline &d) { return d.expiry.has_value(); });
        outcome.cancelled = qsizetype(listing.ended.size());
    }
    return outcome;
}

} // namespace DeadlineCalendar
