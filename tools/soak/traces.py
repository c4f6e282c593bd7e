"""Reads what strace wrote."""

import re


def system_calls(trace):
    """The calls of a `strace -f` trace in the order they returned, each as its thread, name, arguments, result, the
    path of the descriptor that it gave when traced with `-y`, and its whole text."""
    unfinished = {}
    for line in trace.splitlines():
        # strace pads the thread's number.
        thread, call = re.match(r"(\d+) +(.*)", line).groups()
        if call.endswith(" <unfinished ...>"):
            unfinished[thread] = call.removesuffix(" <unfinished ...>")
            continue
        if resumed := re.match(r"<\.\.\. \w+ resumed>(.*)", call):
            call = unfinished.pop(thread) + resumed[1]
        if parts := re.fullmatch(r"(\w+)\((.*)\) += (-?\d+)(?:<(.*?)>)?(?: .*)?", call):
            name, arguments, result, path = parts.groups()
            yield thread, name, arguments, int(result), path, call


def named_paths(call):
    """The paths that the text of a call names, and those of its descriptors when traced with `-y`."""
    return re.findall(r'"((?:[^"\\]|\\.)*)"', call) + re.findall(r"\d+<([^>]*)>", call)
