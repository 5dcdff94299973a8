#!/usr/bin/python3
"""Vallora installed from its package, as an office uses it.

The package is installed as an administrator installs it; the installed
program is started on a virtual X screen by a user with no setting at all:
the first-start window asks where the data go, a new archive is made in
the user's documents, the delivered password opens it and a record is
saved. Then a second computer (another home, the computer's setting naming
the same folder) starts straight at the login and finds the record. The
package is removed at the end, and with it every file it put.

Run by tests/app/installed (a session bus, a virtual X screen):
installed.py PACKAGE.deb. Without the administrator's rights it skips.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screenreader import (Failure, Program, Walk, control, field_text, press,  # noqa: E402
                          start_accessibility_bus, type_into, wait, PASSWORD, private_opener)

SKIPPED = 77
NAME = "Ferri Giulia"


def run(*command, env=None):
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        raise Failure("%s ended with %d:\n%s" % (" ".join(command), done.returncode, done.stdout))
    return done.stdout


def files_of_package():
    return [line for line in run("dpkg-query", "-L", "vallora").splitlines() if os.path.isfile(line)]


def computer(root, name, system_setting=None):
    """The environment of one user on one computer: a home of its own, and
    the computer's configuration folder with the setting for every user."""
    home = os.path.join(root, name, "home")
    etc = os.path.join(root, name, "etc")
    os.makedirs(os.path.join(home, "Documents"))
    os.makedirs(etc)
    if system_setting:
        os.makedirs(os.path.join(etc, "Vallora"))
        with open(os.path.join(etc, "Vallora", "Vallora.conf"), "w") as f:
            f.write("Dati=%s\n" % system_setting)
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_CONFIG") and k != "VALLORA_DATI"}
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_CONFIG_DIRS=etc)
    return home, env


def start(env, path_first):
    saved = dict(os.environ)
    os.environ.clear()
    os.environ.update(env)
    try:
        return Program("/usr/bin", path_first)
    finally:
        os.environ.clear()
        os.environ.update(saved)


def login(walk):
    window = walk.look(" Vallora - Autenticazione")
    type_into(control(window, "Immetti la password e premi OK.", "password text"), PASSWORD)
    press(control(window, "OK", "push button"))
    launcher = walk.look(" Vallora")
    walk.program.gone(window.name)
    return launcher


def leave(walk, records):
    walk.close(records, "Esci da questa schermata di lavoro.")
    launcher = walk.look(" Vallora")
    press(control(launcher, "Esci", "push button"))
    wait("the program to end", lambda: walk.program.process.poll() is not None)
    if walk.program.process.returncode != 0:
        raise Failure("the program ended with %d" % walk.program.process.returncode)


def first_computer(root, path_first, opened):
    home, env = computer(root, "primo")
    walk = Walk(start(env, path_first), opened)
    first = walk.look(" Vallora - Cartella dei dati")
    press(control(first, "Nuovo archivio in Documenti", "push button"))
    walk.program.gone(first.name)
    launcher = login(walk)
    records = walk.open(launcher, "Archivio dipendenti", " Vallora - Archivio Dipendenti")
    press(control(records, "Prepara la schermata per l'inserimento di una nuova scheda.", "push button"))
    for field, value in (("Cognome e nome:", NAME), ("Sesso:", "F"), ("Qualifica:", "Impiegata"),
                         ("Reparto:", "Amministrazione"), ("Data rilascio:", "01/12/2026"),
                         ("Data scadenza:", "30/11/2029")):
        type_into(control(records, field, "text"), value)
    press(control(records, "Salva la scheda in archivio.", "push button"))
    walk.message("La scheda corrente è stata inserita in archivio.")
    leave(walk, records)

    data = os.path.join(home, "Documents", "Vallora")
    dump = run("/usr/bin/vallora-tool", "dump", "archive", os.path.join(data, "Archivio_Dipendenti.pro"))
    if NAME not in dump:
        raise Failure("the record is not in %s:\n%s" % (data, dump))
    where = run("/usr/bin/vallora-tool", "dati", env=env)
    if where != "%s\tuser setting\n" % data:
        raise Failure("vallora-tool dati gives %r, not the folder chosen %r" % (where, data))
    if walk.faults:
        raise Failure("what a screen reader finds wrong:\n  " + "\n  ".join(walk.faults))
    return data


def second_computer(root, path_first, opened, data):
    _, env = computer(root, "secondo", system_setting=data)
    walk = Walk(start(env, path_first), opened)
    launcher = login(walk)  # no question: the computer's setting names the folder
    records = walk.open(launcher, "Archivio dipendenti", " Vallora - Archivio Dipendenti")
    press(control(records, "Visualizza la prima scheda in archivio.", "push button"))
    wait("the record saved on the first computer", lambda: field_text(records, "Cognome e nome:") == NAME)
    leave(walk, records)


def main(argv):
    package = os.path.abspath(argv[1])
    if os.geteuid() != 0:
        print("SKIP: installing a package needs the administrator's rights")
        return SKIPPED
    root = tempfile.mkdtemp(prefix="vallora-installed-")
    os.chmod(root, 0o755)
    bus = None
    installed = []
    try:
        run("apt-get", "install", "-y", "-qq", "--no-install-recommends", package)
        installed = files_of_package()
        before = sorted(os.listdir("/usr/bin"))
        bus = start_accessibility_bus()
        path_first, opened = private_opener(root)
        data = first_computer(root, path_first, opened)
        second_computer(root, path_first, opened, data)
        if sorted(os.listdir("/usr/bin")) != before:
            raise Failure("the program wrote beside itself: %s" % sorted(set(os.listdir("/usr/bin")) - set(before)))
        print("installed, first start, second computer: the record found through %s" % data)
        return 0
    finally:
        if bus:
            bus.terminate()
        subprocess.run(["dpkg", "--purge", "vallora"], stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        left = [f for f in installed if os.path.exists(f)]
        shutil.rmtree(root, ignore_errors=True)
        if left:
            print("FAIL: files of the package left after its removal: %s" % left, file=sys.stderr)
            sys.exit(1)


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
