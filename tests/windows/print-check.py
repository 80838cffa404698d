#!/usr/bin/env python3
"""What the Windows front-end's print test sent to the private print server, checked on
paper: the PostScript job turned into PDF (ps2pdf) and read back (pdfinfo, pdftotext).

    tests/windows/print-check.py JOB.ps PPD

The test printed the list "wydruk_probny": 120 lines "Linia NNN Zolc gęślą ..." and, after
line 60, one long line of words "dlugiN" ending in "koniec". Expected: the job's title, two
pages, every line there in order, the long line wrapped at words, and every printed line
(wrapped ones too) starting 35 points right of the printable area's left edge.
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

INDENT_POINTS = 35.0
TOLERANCE_POINTS = 0.6


def main(job, ppd):
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        pdf = f"{scratch}/job.pdf"
        subprocess.run(["ps2pdf", job, pdf], check=True)
        info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
        text = subprocess.run(["pdftotext", pdf, "-"], check=True, capture_output=True,
                              text=True).stdout
        layout = subprocess.run(["pdftotext", "-bbox-layout", pdf, "-"], check=True,
                                capture_output=True, text=True).stdout

    title = re.search(r"^Title:\s*(.*)$", info, re.M)
    if not title or title.group(1).strip() != "wydruk_probny":
        problems.append(f"title {title.group(1) if title else None!r}, not 'wydruk_probny'")
    pages = re.search(r"^Pages:\s*(\d+)", info, re.M)
    if not pages or int(pages.group(1)) != 2:
        problems.append(f"{pages.group(1) if pages else '?'} pages, not 2")

    numbers = [int(n) for n in re.findall(r"Linia (\d{3}) Zolc gęślą 52 13 45\.12345", text)]
    if numbers != list(range(1, 121)):
        problems.append(f"the lines read back are {numbers[:5]}... ({len(numbers)} of 120)")
    words = re.findall(r"dlugi(\d+)", text)
    if [int(w) for w in words] != list(range(40)) or "koniec" not in text:
        problems.append("the long line is not there whole")

    # The printable area's left edge, from the queue's PPD (Letter, its default).
    area = re.search(r'^\*ImageableArea Letter/[^:]*:\s*"([\d.]+)', open(ppd).read(), re.M)
    left_edge = float(area.group(1)) if area else 0.0
    starts = []
    for line in ElementTree.fromstring(layout.replace("xmlns=", "x=")).iter("line"):
        first = line.find("word")
        if first is not None:
            starts.append((float(first.get("xMin")), first.text))
    wrapped_lines = sum(1 for _, word in starts if word and word.startswith("dlugi"))
    if wrapped_lines < 2:
        problems.append("the long line did not wrap")
    for x, word in starts:
        if abs(x - (left_edge + INDENT_POINTS)) > TOLERANCE_POINTS:
            problems.append(f"a line starting {word!r} begins at {x:.2f} pt, not "
                            f"{left_edge + INDENT_POINTS:.2f} pt")
            break

    if problems:
        print("print check: " + "; ".join(problems))
        return 1
    print(f"print check: title, 2 pages, 120 + {wrapped_lines} wrapped lines, indent "
          f"{INDENT_POINTS:g} pt from the printable edge at {left_edge:g} pt")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
