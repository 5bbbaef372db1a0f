#!/usr/bin/env python3
"""Host data files whose verification carries one generation rule, for timing the
verification manager's generation at opening, at saving and from the generation sheet.

    bench/lkomgen_host.py groups FILE   # 42 load cases in four groups of alternatives:
                                        # the rule stops at 3,001 collectives
    bench/lkomgen_host.py bound FILE    # 23 load cases that act only together: the rule
                                        # runs into the bound on the states examined
    bench/lkomgen_host.py long FILE     # 251 load cases, the leading action one without
                                        # any: no state gives a collective, each takes a
                                        # microsecond or two, the run lasts seconds until
                                        # the bound (time to press Esc)
    bench/lkomgen_host.py list FILE     # 21 load cases: a rule of 3,001 collectives
                                        # the generation sheet lists
    bench/lkomgen_host.py wide FILE     # 501 load cases: a rule of 3,001 collectives whose
                                        # list takes seconds to fill (its bar, Esc)
    bench/lkomgen_host.py plain FILE    # the load cases of "groups" without the rule
"""
import sys

Q_OPEN, Q_CLOSE = b"\xae", b"\xaf"


def quoted(name):
    return Q_OPEN + name.encode("ascii") + Q_CLOSE


# (name, kind, category): kind 1 permanent, 2 variable; category as the actions manager.
def write(path, actions, cases, grouping, rule=True, leading=lambda i, kind: kind == 2):
    """cases: (name, action position, alternative group or 0)."""
    out = bytearray()
    out += b"\nEINWIRK-2003 7\n"
    out += b" %d %d %d %d 0 0 0 0\n" % (len(actions), len(actions), len(cases), len(cases))
    for i, (name, kind, category) in enumerate(actions, 1):
        out += b" %d %d %d %d 1 %d 1 0 " % (i, i, kind, category, 0 if kind == 1 else 2) + quoted(name) + b"\n"
    out += b" -1\n -1\n"
    for i, (name, action, group) in enumerate(cases, 1):
        out += b" %d %d %d %d %d 0 " % (i, i, 2 if group else 1, group if group else 1, action) + quoted(name) + b"\n"
    out += b" -1\n -1\n -1\n -1\n"
    rows = len(actions) + len(cases)
    out += b"\nNACHWEISE-2003 1\n5\n"
    out += b" 1 500 1 0 0 %d 0 0 0 " % (1 if rule else 0) + quoted("Tragfaehigkeit".ljust(50)) + b"\n"
    out += b"     0\n     0\n     0\n     5 0 1 0 0 1\n"
    if rule:
        # Eurocode, ultimate limit state, the leading action acting unfavourably.
        out += b"     1 0 %d 1 0 0 1 0 1 1 0 " % rows + quoted("Generierungsvorschrift 1".ljust(30)) + b"\n"
        for i, (_, kind, _) in enumerate(actions, 1):
            out += b"          1 %d %d 0\n" % (i, 1 if leading(i, kind) else 0)
        for i in range(1, len(cases) + 1):
            out += b"          2 %d 3 %d\n" % (i, grouping(i))
        out += b"0 0 1 0 0\n"
    out += b"TXB0\n"
    out += b"Snow: 0\nPara: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
    out += b"Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"
    out += b"more: 1 300 150 200 100 200 100\nrest: 0 0\n"
    out += b"\nNACHWEISE-ARGS 0\n0\n-1 -1 -1 -1\n-1 -1 -1 -1\n"
    with open(path, "wb") as f:
        f.write(out)


def groups(path, rule=True):
    actions = [("Eigengewicht", 1, 11), ("Nutzlast", 2, 1), ("Schnee", 2, 7), ("Wind", 2, 8), ("Verkehr", 2, 2)]
    cases = [("Eigengewicht %d" % i, 0, 0) for i in (1, 2)]
    for g, (name, _, _) in enumerate(actions[1:], 1):
        cases += [("%s %d" % (name, i), g, g) for i in range(1, 11)]
    write(path, actions, cases, lambda i: 0, rule)


def bound(path):
    actions = [("Eigengewicht", 1, 11), ("Nutzlast", 2, 1)]
    cases = [("Eigengewicht", 0, 0)] + [("Nutzlast %d" % i, 1, 0) for i in range(1, 23)]
    # Every load case of the variable action in one grouping: two of 2^23 states pass.
    write(path, actions, cases, lambda i: 1 if i > 1 else 0)


def long_run(path):
    actions = [("Eigengewicht", 1, 11), ("Nutzlast", 2, 1), ("Schnee", 2, 7)]
    cases = [("Eigengewicht", 0, 0)] + [("Nutzlast %d" % i, 1, 0) for i in range(1, 251)]
    write(path, actions, cases, lambda i: 0, leading=lambda i, kind: i == 3)


def listing(path, n=20):
    actions = [("Eigengewicht", 1, 11), ("Nutzlast", 2, 1)]
    cases = [("Eigengewicht", 0, 0)] + [("Nutzlast %d" % i, 1, 0) for i in range(1, n + 1)]
    write(path, actions, cases, lambda i: 0)


if __name__ == "__main__":
    kinds = {"groups": groups, "bound": bound, "list": listing, "plain": lambda path: groups(path, False),
             "long": long_run, "wide": lambda path: listing(path, 500)}
    if len(sys.argv) != 3 or sys.argv[1] not in kinds:
        sys.exit(__doc__)
    kinds[sys.argv[1]](sys.argv[2])
