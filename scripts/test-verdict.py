"""The test command's verdict from CTest's JUnit reports:
    python3 scripts/test-verdict.py [--failed STEP]... REPORT.xml...
Every test of every report counts once; a step that made no report (a build that failed)
counts as one failed check, named. Prints each failed test, each skipped test with its
reason, and last the one line "N passed, N failed, N skipped"; exit status 0 only when
nothing failed."""
import re
import sys
import xml.etree.ElementTree as ElementTree

GTEST_SKIP = re.compile(r"^.*: Skipped\n(.*)$", re.M)
QT_SKIP = re.compile(r"^SKIP\s*:\s*(.*)$", re.M)
SCRIPT_SKIP = re.compile(r"^SKIPPED: (.*)$", re.M)


def skip_reason(output, fallback):
    for pattern in (GTEST_SKIP, QT_SKIP, SCRIPT_SKIP):
        found = pattern.search(output)
        if found and found.group(1).strip():
            return found.group(1).strip()
    return fallback


def main(arguments):
    passed, failed, skipped = [], [], []
    reports = []
    while arguments:
        argument = arguments.pop(0)
        if argument == "--failed":
            failed.append((arguments.pop(0), "did not finish"))
        else:
            reports.append(argument)
    for report in reports:
        try:
            cases = ElementTree.parse(report).getroot().iter("testcase")
        except (OSError, ElementTree.ParseError) as error:
            failed.append((report, f"no report ({error})"))
            continue
        for case in cases:
            name = case.get("name")
            output = case.findtext("system-out") or ""
            status = case.get("status")
            if case.find("failure") is not None or status == "fail":
                failed.append((name, ""))
            elif status in ("notrun", "disabled") or case.find("skipped") is not None:
                mark = case.find("skipped")
                why = mark.get("message", "") if mark is not None else status
                # Only a test that said it skipped is skipped; one CTest did not start (a
                # fixture it needs failed, a file missing, disabled) counts as failed.
                if why.startswith("SKIP_"):
                    skipped.append((name, skip_reason(output, why)))
                else:
                    failed.append((name, f"not run ({why})"))
            else:
                passed.append(name)
    for name, reason in skipped:
        print(f"skipped: {name}: {reason}")
    for name, reason in failed:
        print(f"FAILED: {name}" + (f": {reason}" if reason else ""))
    print(f"{len(passed)} passed, {len(failed)} failed, {len(skipped)} skipped")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
