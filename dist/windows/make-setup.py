#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Makes the setup program from the zip, so that it installs the very files the zip holds: writes
# what setup.nsi includes (every file to install, every file and folder the uninstaller removes,
# the size for the list of installed apps), gives each file its time in the zip (the installer
# carries the times, and the zip's are fixed) and runs makensis.
#
# usage: make-setup.py ZIP VERSION_TEXT OUTPUT.exe
import calendar
import os
import pathlib
import subprocess
import sys
import tempfile
import zipfile

SCRIPT = pathlib.Path(__file__).with_name("setup.nsi")
ICON = pathlib.Path(__file__).resolve().parents[2] / "app" / "qelvo.ico"


def windows(path):
    return str(path).replace("/", "\\")


def main():
    if len(sys.argv) != 4:
        print("usage: make-setup.py ZIP VERSION_TEXT OUTPUT.exe", file=sys.stderr)
        return 2
    version, output = sys.argv[2], pathlib.Path(sys.argv[3]).resolve()
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        unpacked = work / "zip"
        with zipfile.ZipFile(sys.argv[1]) as archive:
            archive.extractall(unpacked)
            for info in archive.infolist():
                stamp = calendar.timegm(info.date_time + (0, 0, -1))
                os.utime(unpacked / info.filename, (stamp, stamp))
        tops = list(unpacked.iterdir())
        folder = tops[0] if len(tops) == 1 else unpacked
        if not (folder / "qelvo.exe").is_file():
            print(f"make-setup.py: {sys.argv[1]} holds no folder with qelvo.exe", file=sys.stderr)
            return 2
        files = sorted(path.relative_to(folder) for path in folder.rglob("*") if path.is_file())
        folders = sorted({parent for path in files for parent in path.parents if parent != pathlib.Path(".")},
                         key=lambda path: (-len(path.parts), str(path)))
        size_kib = sum((folder / path).stat().st_size for path in files) // 1024 + 1
        with open(work / "install-files.nsh", "w", encoding="utf-8") as out:
            for parent in sorted({path.parent for path in files}, key=str):
                out.write(f'SetOutPath "$INSTDIR\\{windows(parent)}"\n' if parent != pathlib.Path(".")
                          else 'SetOutPath "$INSTDIR"\n')
                for path in files:
                    if path.parent == parent:
                        out.write(f'File "/oname={path.name}" "{folder / path}"\n')
            out.write('SetOutPath "$INSTDIR"\n')
        with open(work / "uninstall-files.nsh", "w", encoding="utf-8") as out:
            for path in files:
                out.write(f'Delete "$INSTDIR\\{windows(path)}"\n')
            # Only empty folders go: whatever the player put into one keeps it.
            for path in folders:
                out.write(f'RMDir "$INSTDIR\\{windows(path)}"\n')
        licence = work / "LICENSE.txt"
        # The licence page shows the text as it stands; Windows' edit control wants CRLF.
        licence.write_bytes((folder / "LICENSE.txt").read_bytes().replace(b"\r\n", b"\n").replace(b"\n", b"\r\n"))
        command = ["makensis", "-NOCD", "-V2", "-INPUTCHARSET", "UTF8",
                   f"-DVERSION={version}", f"-DSIZE_KIB={size_kib}", f"-DFILES={work}",
                   f"-DICON={ICON}", f"-DOUTPUT={output}", str(SCRIPT)]
        return subprocess.run(command, cwd=work).returncode


if __name__ == "__main__":
    sys.exit(main())
