#!/usr/bin/env python3
"""Judges runs of the test program from googletest's own reports of them.

tools/test.sh runs the test program in shards, whole in one process, and
under ctest one process a test. Neither a run's exit status nor what it
printed says that its tests passed: a program can exit 0 after a failure, stop
half-way, or leave a forked child to run the rest. So each run is judged by
the XML report googletest wrote for it, and the runs of one stage together
must hold every test the program lists, each once, and each passed (or
skipped).

    test_reports.py --list LIST [--run LABEL REPORT LOG RUNNING STATUS REPEAT]...
                    [--folder LABEL FOLDER REPEAT [--ctest-tests JSON]
                     [--ctest-junit XML]] --stage WHAT

LIST is the program's --gtest_list_tests output. A --run is one process: its
report, its console log, googletest's premature-exit file (there when the
process stopped before its last test), its exit status and the command that
repeats it. A --folder holds the reports ctest's processes wrote, one a test,
with ctest's test list (--show-only=json-v1) and JUnit report to show the
output of a test whose process left no report; REPEAT is then the command that
repeats one test, with %s for its name. WHAT names the stage in messages. Prints the count of
tests that passed and exits 0, or says what went wrong and exits 1.
"""

import argparse
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


def listed_tests(path):
    """The full names of the tests a --gtest_list_tests output lists."""
    names = []
    suite = None
    with open(path, encoding="utf-8", errors="replace") as listing:
        for line in listing:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("Running main() from "):
                continue
            # A value or type parameter is shown after "  #"; names hold no
            # spaces.
            head = line.split("  #", 1)[0].strip()
            if line.startswith("  "):
                if suite is None:
                    raise ValueError("a test before any suite: " + line)
                names.append(suite + head)
            elif head.endswith("."):
                suite = head
            else:
                raise ValueError("not a line of a test list: " + line)
    return names


class Test:
    def __init__(self, name, verdict, details):
        self.name = name
        self.verdict = verdict  # "passed", "skipped", "failed" or "not run"
        self.details = details


def report_tests(path):
    """The tests of a googletest XML report, with their verdicts; raises
    ValueError for a file that is no whole report."""
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ValueError(str(error)) from None
    if root.tag != "testsuites":
        raise ValueError("not a googletest report")
    tests = []
    for case in root.iter("testcase"):
        name = (case.get("classname") or "") + "." + (case.get("name") or "")
        failures = case.findall("failure") + case.findall("error")
        details = [(f.get("message") or f.text or "").strip() for f in failures]
        if failures:
            verdict = "failed"
        elif case.get("status") != "run":
            verdict = "not run"
        elif case.get("result") == "skipped":
            verdict = "skipped"
        elif case.get("result") == "completed":
            verdict = "passed"
        else:
            verdict = "failed"
            details = ["its result is '%s'" % case.get("result")]
        tests.append(Test(name, verdict, details))
    # A failure outside any test (an environment's set-up, a suite's) is
    # counted by the report but belongs to no test case above.
    counted = sum(int(root.get(key) or 0) for key in ("failures", "errors"))
    failed = sum(test.verdict == "failed" for test in tests)
    if counted > failed:
        tests.append(Test("(outside any test)", "failed",
                          ["the report counts %d failures, %d of them in its tests" % (counted, failed)]))
    return tests


def running_test(log):
    """The test a console log shows started with no outcome after it."""
    running = ""
    try:
        with open(log, encoding="utf-8", errors="replace") as lines:
            for line in lines:
                if "[ RUN      ] " in line:
                    running = line.split("[ RUN      ] ", 1)[1].strip()
                elif any(mark in line for mark in ("[       OK ] ", "[  FAILED  ] ", "[  SKIPPED ] ")):
                    running = ""
    except OSError:
        pass
    return running


def log_text(path):
    """A run's console log, or why there is none."""
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            return log.read()
    except OSError as error:
        return "(no log: %s)\n" % error


def ctest_outputs(tests_json, junit):
    """The console output of each test ctest ran, by the googletest name its
    command filters on, and whether ctest itself showed it as failed."""
    outputs = {}
    if not tests_json or not junit:
        return outputs
    names = {}
    with open(tests_json, encoding="utf-8") as listing:
        for test in json.load(listing).get("tests", []):
            for argument in test.get("command", []):
                if argument.startswith("--gtest_filter="):
                    names[test["name"]] = argument[len("--gtest_filter="):]
    try:
        root = ElementTree.parse(junit).getroot()
    except (ElementTree.ParseError, OSError):
        return outputs
    for case in root.iter("testcase"):
        name = names.get(case.get("name"))
        if name:
            out = case.find("system-out")
            outputs[name] = ((out.text or "") if out is not None else "", case.get("status") == "fail")
    return outputs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--list", required=True)
    parser.add_argument("--run", nargs=6, action="append", default=[],
                        metavar=("LABEL", "REPORT", "LOG", "RUNNING", "STATUS", "REPEAT"))
    parser.add_argument("--folder", nargs=3, metavar=("LABEL", "FOLDER", "REPEAT"))
    parser.add_argument("--ctest-tests")
    parser.add_argument("--ctest-junit")
    parser.add_argument("--stage", required=True)
    options = parser.parse_args()

    problems = []
    logs_to_show = []
    try:
        listed = listed_tests(options.list)
    except (OSError, ValueError) as error:
        print("the test program's list of tests cannot be read: %s" % error)
        return 1
    if not listed:
        print("the test program lists no tests")
        return 1

    # Each report read, with the run it came from.
    reports = []
    runs = {}  # each --run's log and repeat command, by its label
    for label, report, log, running, status, repeat in options.run:
        runs[label] = (log, repeat)
        run_problems = []
        if os.path.exists(running):
            test = running_test(log)
            where = "during " + test if test else "outside any test"
            run_problems.append("%s stopped %s, before its last test (exit status %s)" % (label, where, status))
        elif not os.path.exists(report):
            test = running_test(log)
            where = ", during " + test if test else ""
            run_problems.append("%s ended without its report (exit status %s)%s" % (label, status, where))
        if os.path.exists(report):
            try:
                reports.append((label, report_tests(report)))
            except ValueError as error:
                run_problems.append("%s's report %s cannot be read: %s" % (label, report, error))
        if status != "0" and not run_problems:
            run_problems.append("%s ended with exit status %s" % (label, status))
        if run_problems:
            logs_to_show.append((label, log_text(log)))
            problems += run_problems
            problems.append("  to repeat it: " + repeat)
            del runs[label]

    repeat_one = None
    outputs = {}
    if options.folder:
        label, folder, repeat_one = options.folder
        outputs = ctest_outputs(options.ctest_tests, options.ctest_junit)
        for top, _, files in os.walk(folder):
            for name in sorted(files):
                if name.endswith(".xml"):
                    path = os.path.join(top, name)
                    try:
                        reports.append((label, report_tests(path)))
                    except ValueError as error:
                        problems.append("%s's report %s cannot be read: %s" % (label, path, error))

    # Every test in the reports passed, and every listed test is in exactly
    # one of them.
    seen = {}
    passed = 0
    skipped = []
    listed_set = set(listed)
    troubled = []
    for label, tests in reports:
        for test in tests:
            if test.verdict in ("passed", "skipped"):
                passed += test.verdict == "passed"
                if test.verdict == "skipped":
                    skipped.append(test.name)
            else:
                problems.append("%s: %s %s" % (label, test.name, test.verdict))
                problems += ["    " + line for detail in test.details for line in detail.splitlines()[:6]]
                troubled.append(test.name)
                if label in runs:
                    log, repeat = runs.pop(label)
                    logs_to_show.append((label, log_text(log)))
                    problems.append("  to repeat %s: %s" % (label, repeat))
            if test.name == "(outside any test)":
                continue
            if test.name not in listed_set:
                problems.append("%s: %s ran, but the program does not list it" % (label, test.name))
            elif test.name in seen:
                problems.append("%s ran more than once: in %s and in %s" % (test.name, seen[test.name], label))
            seen.setdefault(test.name, label)
    for name in listed:
        if name not in seen:
            problems.append("%s, which the program lists, is in no report of %s" % (name, options.stage))
            troubled.append(name)

    if repeat_one:
        for name in dict.fromkeys(troubled):
            output, shown = outputs.get(name, ("", True))
            if not shown and output:
                logs_to_show.append((name, output))
            problems.append("  to repeat %s: %s" % (name, repeat_one.replace("%s", name)))

    if problems:
        for label, text in logs_to_show:
            print("---- the output of %s ----" % label)
            sys.stdout.write(text)
        print("---- what went wrong in %s ----" % options.stage)
        for line in problems:
            print(line)
        return 1
    summary = "%d tests passed" % passed
    if skipped:
        summary += ", %d skipped (%s)" % (len(skipped), ", ".join(skipped))
    print(summary)
    return 0


if __name__ == "__main__":
    sys.exit(main())
