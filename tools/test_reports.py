#!/usr/bin/env python3
"""Judges runs of the test program from googletest's own reports of them.

tools/test.sh runs the test program in shards, whole in one process, and
under ctest one process a test. Neither a run's exit status nor what it
printed says that its tests passed: a program can exit 0 after a failure, stop
half-way, or leave a forked child to run the rest. So each run is judged by
the XML report googletest wrote for it, and the runs of one stage together
must hold every test the program lists, each once, each started, and each
passed (or skipped). Each process must also have ended with exit status 0:
a fault at its exit comes after its report.

    test_reports.py --list LIST [--run LABEL REPORT LOG RUNNING STATUS REPEAT]...
                    [--folder LABEL FOLDER REPEAT --ctest JSON XML] --stage WHAT
    test_reports.py --ctest JSON XML --stage WHAT

LIST is the program's --gtest_list_tests output. A --run is one process: its
report, its console log, googletest's premature-exit file (there when the
process stopped before its last test), its exit status and the command that
repeats it. A --folder holds the reports ctest's processes wrote, one a test;
REPEAT is then the command that repeats one test, with %s for its name.
--ctest gives ctest's test list (--show-only=json-v1) and its JUnit report:
there ctest counts each test's process passed only when it ended with exit
status 0, so every process of a listed test must have passed, whatever its
googletest report says; it also holds the output of a test whose process
left no report. Without --list, ctest's own verdicts are the reports: each
test it lists must have passed, and a skip is no pass. WHAT names the stage
in messages. Prints the count of tests that passed and exits 0, or says what
went wrong and exits 1.
"""

import argparse
import json
import os
import sys
import time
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
        if name == ".":
            name = "(outside any test)"  # googletest's record of a failure there
        failures = case.findall("failure") + case.findall("error")
        details = [(f.get("message") or f.text or "").strip() for f in failures]
        if failures:
            verdict = "failed"
        elif case.get("status") != "run":
            verdict = "not run"
        elif not started(case.get("timestamp")):
            # An environment's set-up that skips ends the run before any
            # test, yet the report counts them all run and completed.
            verdict = "not run"
            details = ["its report counts it run, but it never started (its start time is the clock's zero)"]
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


def started(timestamp):
    """Whether a report's start time (local time, as googletest writes it) is
    a real one: googletest writes the clock's zero for a test that never
    started."""
    try:
        return time.mktime(time.strptime((timestamp or "")[:19], "%Y-%m-%dT%H:%M:%S")) >= 86400
    except (ValueError, OverflowError):
        return False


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


class CtestResult:
    def __init__(self, verdict, why, output):
        self.verdict = verdict  # "passed", "failed" or "not run", as ctest counted its process
        self.why = why
        self.output = output


def ctest_results(tests_json, junit):
    """The tests ctest lists, each by the googletest name its command filters
    on (its own name for a test that runs no googletest filter), with what
    ctest's JUnit report says of its process (None when it is not there);
    raises ValueError when either file cannot be read."""
    names = {}
    try:
        with open(tests_json, encoding="utf-8") as listing:
            for test in json.load(listing).get("tests", []):
                names[test["name"]] = test["name"]
                for argument in test.get("command", []):
                    if argument.startswith("--gtest_filter="):
                        names[test["name"]] = argument[len("--gtest_filter="):]
        root = ElementTree.parse(junit).getroot()
    except (OSError, ValueError, KeyError, ElementTree.ParseError) as error:
        raise ValueError("ctest's list or report cannot be read: %s" % error) from None
    results = dict.fromkeys(names.values())
    for case in root.iter("testcase"):
        name = names.get(case.get("name"))
        if name is None:
            continue
        out = case.find("system-out")
        output = (out.text or "") if out is not None else ""
        status = case.get("status")
        if status == "run":
            results[name] = CtestResult("passed", "", output)
        elif status == "fail":
            failure = case.find("failure")
            why = (failure.get("message") if failure is not None else "") or "exit status not 0, or a signal"
            results[name] = CtestResult("failed", "its process failed (%s)" % why, output)
        else:
            skipped = case.find("skipped")
            why = skipped.get("message") if skipped is not None else status
            results[name] = CtestResult("not run", "ctest did not run it to its end (%s)" % why, output)
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--list")
    parser.add_argument("--run", nargs=6, action="append", default=[],
                        metavar=("LABEL", "REPORT", "LOG", "RUNNING", "STATUS", "REPEAT"))
    parser.add_argument("--folder", nargs=3, metavar=("LABEL", "FOLDER", "REPEAT"))
    parser.add_argument("--ctest", nargs=2, metavar=("JSON", "XML"))
    parser.add_argument("--stage", required=True)
    options = parser.parse_args()
    if not options.list and not options.ctest:
        parser.error("--list or --ctest is needed")

    problems = []
    logs_to_show = []
    troubled = []
    reports = []  # each report read, with the run it came from
    try:
        ctest = ctest_results(*options.ctest) if options.ctest else {}
    except ValueError as error:
        print("%s: %s" % (options.stage, error))
        return 1
    try:
        listed = listed_tests(options.list) if options.list else list(ctest)
    except (OSError, ValueError) as error:
        print("the test program's list of tests cannot be read: %s" % error)
        return 1
    if not options.list:
        # ctest's verdicts are the only report.
        reports.append((options.stage, [Test(name, result.verdict, [result.why])
                                        for name, result in ctest.items() if result]))
    if not listed:
        print("%s: no tests are listed" % options.stage)
        return 1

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
    if options.folder:
        label, folder, repeat_one = options.folder
        # A process that failed after its test's report (a sanitizer's
        # finding at its exit, a failed suite set-up) fails its test.
        for name in listed:
            if name in ctest and (not ctest[name] or ctest[name].verdict != "passed"):
                problems.append("%s: %s: %s" % (label, name, ctest[name].why if ctest[name]
                                                 else "ctest's report does not have it"))
                troubled.append(name)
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
            problems.append("%s, which %s lists, is in no report of %s"
                            % (name, "the program" if options.list else "ctest", options.stage))
            troubled.append(name)

    for name in dict.fromkeys(troubled):
        # ctest itself shows the output of a process it counts failed.
        result = ctest.get(name)
        if result and result.verdict != "failed" and result.output:
            logs_to_show.append((name, result.output))
        if repeat_one:
            problems.append("  to repeat %s: %s" % (name, repeat_one.replace("%s", name)))

    if problems:
        for label, text in logs_to_show:
            print("---- the output of %s ----" % label)
            sys.stdout.write(text)
        print("---- what went wrong in %s ----" % options.stage)
        for line in problems:
            print(line)
        return 1
    summary = "%d test%s passed" % (passed, "" if passed == 1 else "s")
    if skipped:
        summary += ", %d skipped (%s)" % (len(skipped), ", ".join(skipped))
    print(summary)
    return 0


if __name__ == "__main__":
    sys.exit(main())
