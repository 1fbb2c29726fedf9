#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The AppStream metainfo, as a software centre reads it: it passes
`appstreamcli validate --pedantic` with no issue but the upper-case letters
of the application's id, which are kept; its newest release is the newest
entry of debian/changelog, version and date; its web addresses are on the
homepage's site; its screenshots, each with a caption and one the default,
are images of docs/ at the site's screenshots/ folder, with their true sizes.

    metainfo_test.py SOURCE_DIR
"""

import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
from datetime import timezone
from email.utils import parsedate_to_datetime
from urllib.parse import urlsplit

ALLOWED_ISSUES = {"cid-contains-uppercase-letter"}

failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", file=sys.stderr)


def validation_issues(path):
    """The issue tags of a pedantic validation: lines like
    "P: org.tavcalc.TavCalc:7: cid-contains-uppercase-letter org...."."""
    run = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", "--no-color", path],
                         capture_output=True, text=True, check=False)
    print(run.stdout, end="")
    tags = re.findall(r"^[EWIP]: [^:]+(?::\d+)?: (\S+)", run.stdout, re.MULTILINE)
    if run.returncode != 0 and not tags:
        tags = [f"exit status {run.returncode}: {run.stderr.strip()}"]
    return tags


def newest_changelog_entry(path):
    """The version and the UTC date of the first entry of a Debian changelog."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    version = re.match(r"\S+ \(([^)]+)\)", text)
    trailer = re.search(r"^ -- .+?>  (.+)$", text, re.MULTILINE)
    if not version or not trailer:
        return None, None
    date = parsedate_to_datetime(trailer.group(1)).astimezone(timezone.utc)
    return version.group(1), date.strftime("%Y-%m-%d")


def png_size(path):
    """Width and height from a PNG's IHDR chunk, or None."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_releases(component, changelog):
    version, date = newest_changelog_entry(changelog)
    if version is None:
        fail(f"{changelog} has no entry with a version and a date")
        return
    releases = component.findall("releases/release")
    if not releases:
        fail("the metainfo has no release")
        return
    newest = releases[0]
    if (newest.get("version"), newest.get("date")) != (version, date):
        fail(f"the newest release is {newest.get('version')} of {newest.get('date')}, "
             f"debian/changelog's newest entry {version} of {date}")
    if newest.find("description") is None:
        fail(f"the release {newest.get('version')} says nothing of what it brings")


def check_urls(component):
    urls = {url.get("type"): (url.text or "").strip() for url in component.findall("url")}
    homepage = urlsplit(urls.get("homepage", ""))
    if homepage.scheme != "https" or not homepage.netloc:
        fail(f"the homepage '{urls.get('homepage')}' is not an https address")
    tracker = urlsplit(urls.get("bugtracker", ""))
    if (tracker.scheme, tracker.netloc) != (homepage.scheme, homepage.netloc):
        fail(f"the bug tracker '{urls.get('bugtracker')}' is not on the site {homepage.netloc}")
    return homepage


def check_screenshots(component, homepage, docs):
    screenshots = component.findall("screenshots/screenshot")
    if not screenshots:
        fail("the metainfo has no screenshots")
    defaults = [shot for shot in screenshots if shot.get("type") == "default"]
    if len(defaults) != 1:
        fail(f"{len(defaults)} screenshots are the default, not one")
    folder = f"{homepage.scheme}://{homepage.netloc}/screenshots/"
    for shot in screenshots:
        image = shot.find("image")
        caption = shot.find("caption")
        address = (image.text or "").strip() if image is not None else ""
        if caption is None or not (caption.text or "").strip():
            fail(f"the screenshot {address} has no caption")
        if not address.startswith(folder):
            fail(f"the screenshot {address} is not in {folder}")
            continue
        name = address[len(folder):]
        local = os.path.join(docs, name)
        if "/" in name or not os.path.isfile(local):
            fail(f"the screenshot {address} is not an image of docs/")
            continue
        stated = (int(image.get("width", "0")), int(image.get("height", "0")))
        if png_size(local) != stated:
            fail(f"the screenshot {name} is {png_size(local)}, the metainfo says {stated}")


def main():
    source = sys.argv[1]
    metainfo = os.path.join(source, "packaging", "org.tavcalc.TavCalc.metainfo.xml")
    for tag in validation_issues(metainfo):
        if tag not in ALLOWED_ISSUES:
            fail(f"appstreamcli validate --pedantic: {tag}")
    component = ET.parse(metainfo).getroot()
    check_releases(component, os.path.join(source, "debian", "changelog"))
    homepage = check_urls(component)
    check_screenshots(component, homepage, os.path.join(source, "docs"))
    if failures:
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
