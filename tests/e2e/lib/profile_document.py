"""Checks a profile document the wlanapi.dll double kept: well-formed XML whose profile name,
SSID name and key are exactly the given ones (compared as UTF-8 bytes, whatever the locale).

usage: profile_document.py FILE SSID KEY; exit code 0 when it holds, 1 with the reason."""
import os
import sys
from xml.dom import minidom
from xml.parsers.expat import ExpatError


def texts(document, path):
    """The texts of the elements at this path of names below the root."""
    nodes = [document.documentElement]
    for name in path:
        nodes = [child for node in nodes for child in node.childNodes
                 if child.nodeType == child.ELEMENT_NODE and child.tagName == name]
    return ["".join(c.data for c in node.childNodes if c.nodeType == c.TEXT_NODE)
            for node in nodes]


def main(path, ssid, key):
    try:
        document = minidom.parse(path)
    except ExpatError as error:
        return "not well-formed XML: %s" % error
    root = document.documentElement.tagName
    if root != "WLANProfile":
        return "the root element is %s" % root
    wanted = {
        ("name",): os.fsencode(ssid),
        ("SSIDConfig", "SSID", "name"): os.fsencode(ssid),
        ("MSM", "security", "sharedKey", "keyMaterial"): os.fsencode(key),
    }
    for element, value in wanted.items():
        found = [text.encode("utf-8") for text in texts(document, element)]
        if found != [value]:
            return "%s holds %r, expected %r" % ("/".join(element), found, value)
    return None


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    reason = main(*sys.argv[1:])
    if reason:
        print(reason)
        sys.exit(1)
