#!/usr/bin/python3
"""Reads an iCalendar file with Python's icalendar, another reader than the
library that wrote it, and prints each event as one JSON line: identifier,
sequence, status, dates, title, description and alarms."""
import json
import sys

from icalendar import Calendar


def text(component, name):
    value = component.get(name)
    return None if value is None else str(value)


def main(path):
    with open(path, 'rb') as f:
        calendar = Calendar.from_ical(f.read())
    for event in calendar.walk('VEVENT'):
        start = event.decoded('dtstart') if 'dtstart' in event else None
        end = event.decoded('dtend') if 'dtend' in event else None
        alarms = []
        for alarm in event.walk('VALARM'):
            trigger = alarm.decoded('trigger')
            alarms.append({'action': text(alarm, 'action'), 'days': trigger.days,
                           'seconds': trigger.seconds})
        print(json.dumps({
            'uid': text(event, 'uid'),
            'sequence': int(event.get('sequence', 0)),
            'status': text(event, 'status'),
            'start': start.isoformat() if start else None,
            'allday': start is not None and not hasattr(start, 'hour'),
            'end': end.isoformat() if end else None,
            'summary': text(event, 'summary'),
            'description': text(event, 'description'),
            'stamped': 'dtstamp' in event,
            'alarms': alarms,
        }, ensure_ascii=False, sort_keys=True))


if __name__ == '__main__':
    main(sys.argv[1])
