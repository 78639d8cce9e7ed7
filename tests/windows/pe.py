#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Reads qelvo.exe as Windows does and checks what Explorer and the loader see of it: the
# version record, the icon's images, the manifest, the language of every resource, address
# randomisation and non-executable data, and that it imports only DLLs every Windows has.
#
# usage: pe.py qelvo.exe VERSION VERSION_TEXT    (VERSION as 1.0.0.0, VERSION_TEXT as 1.00)
import sys
import xml.etree.ElementTree as ElementTree

import pefile

KOREAN = 0x0412
UNICODE = 1200
# What Windows itself provides; anything else would have to travel beside the exe.
SYSTEM_DLLS = {
    "advapi32.dll", "authz.dll", "comdlg32.dll", "d3d11.dll", "d3d9.dll", "dwmapi.dll", "dwrite.dll",
    "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll", "netapi32.dll", "ole32.dll",
    "oleaut32.dll", "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll", "user32.dll",
    "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll", "ws2_32.dll", "wtsapi32.dll",
}
# Icon images by (width, height, colours): the colour count of a 16-colour image is 16, of a
# 2-colour image 2.
ICON_IMAGES = sorted([(32, 32, 2), (32, 32, 16), (16, 16, 16)])

# What the manifest must say, as (path, attribute or None for the text, value); the loader
# matches the namespaces exactly, so they are part of each path.
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
SETTINGS = f"{ASM_V3}application/{ASM_V3}windowsSettings/"
MANIFEST = [
    (f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/{ASM_V3}requestedExecutionLevel",
     "level", "asInvoker"),
    ("{0}compatibility/{0}application/{0}supportedOS".format("{urn:schemas-microsoft-com:compatibility.v1}"), "Id", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"),
    (SETTINGS + "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness", None, "PerMonitorV2"),
    (SETTINGS + "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware", None, "true/pm"),
]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def main():
    if len(sys.argv) != 4:
        print("usage: pe.py qelvo.exe VERSION VERSION_TEXT", file=sys.stderr)
        return 2
    path, version, version_text = sys.argv[1:]
    pe = pefile.PE(path)
    check(pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"], "not a 64-bit x86 program")
    check(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
          "not a windowed program: it would open a console")

    # Loaded at a random address, with data never executed: what Windows expects of a program.
    for flag in ("DYNAMIC_BASE", "HIGH_ENTROPY_VA", "NX_COMPAT"):
        check(pe.OPTIONAL_HEADER.DllCharacteristics & pefile.DLL_CHARACTERISTICS[f"IMAGE_DLLCHARACTERISTICS_{flag}"],
              f"built without {flag}")

    # The fixed part of the version record, as four 16-bit numbers.
    wanted = [int(part) for part in version.split(".")]
    fixed = pe.VS_FIXEDFILEINFO[0]
    for name, ms, ls in (("file", fixed.FileVersionMS, fixed.FileVersionLS),
                         ("product", fixed.ProductVersionMS, fixed.ProductVersionLS)):
        got = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
        check(got == wanted, f"{name} version {got}, wanted {wanted}")

    # The texts, in one Korean table with Unicode strings.
    tables = {}
    translations = []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                tables[table.LangID.decode().lower()] = {k.decode(): v.decode() for k, v in table.entries.items()}
        elif info.Key == b"VarFileInfo":
            for var in info.Var:
                translations.extend(var.entry.values())
    check(list(tables) == [f"{KOREAN:04x}{UNICODE:04x}"],
          f"version texts in the tables {list(tables)}, wanted only {KOREAN:04x}{UNICODE:04x}")
    texts = next(iter(tables.values()), {})
    expected = {"FileVersion": version_text, "ProductVersion": version_text, "ProductName": "qelvo",
                "InternalName": "qelvo", "OriginalFilename": "qelvo.exe"}
    for key, value in expected.items():
        check(texts.get(key) == value, f"{key} is {texts.get(key)!r}, wanted {value!r}")
    check(translations == [f"0x{KOREAN:04x} 0x{UNICODE:04x}"],
          f"the translation entry is {translations}, wanted Korean with Unicode strings")

    # Every resource is labelled Korean.
    groups = []
    manifests = []
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for language in name.directory.entries:
                label = (language.data.lang, language.data.sublang)
                check(label == (pefile.LANG["LANG_KOREAN"], 1),
                      f"resource {kind.id}/{name.name or name.id} has language {label}, wanted Korean")
                if kind.id == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]:
                    groups.append(pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size))
                if kind.id == pefile.RESOURCE_TYPE["RT_MANIFEST"]:
                    manifests.append((name.id, pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)))

    # The process's own manifest (resource 1), and no other.
    check([number for number, _ in manifests] == [1], f"manifests {[n for n, _ in manifests]}, wanted one, number 1")
    if manifests:
        root = ElementTree.fromstring(manifests[0][1])
        for where, attribute, value in MANIFEST:
            found = [node.get(attribute) if attribute else (node.text or "").strip() for node in root.findall(where)]
            check(found == [value], f"the manifest's {where.rsplit('}', 1)[1]} is {found}, wanted [{value!r}]")

    # One icon of three images.
    check(len(groups) == 1, f"{len(groups)} icons, wanted one")
    if groups:
        data = groups[0]
        count = int.from_bytes(data[4:6], "little")
        images = []
        for i in range(count):
            entry = data[6 + 14 * i: 6 + 14 * (i + 1)]
            width, height, colours = entry[0] or 256, entry[1] or 256, entry[2]
            bits = int.from_bytes(entry[6:8], "little")
            images.append((width, height, colours or (1 << bits)))
        check(sorted(images) == ICON_IMAGES, f"icon images {sorted(images)}, wanted {ICON_IMAGES}")

    imports = sorted(entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT)
    others = [dll for dll in imports if dll not in SYSTEM_DLLS and not dll.startswith("api-ms-win-")]
    check(not others, f"imports DLLs that Windows does not have: {others}")

    for message in failures:
        print(f"FAIL: {path}: {message}", file=sys.stderr)
    if not failures:
        print(f"{path}: version {version} (\"{version_text}\", Korean, Unicode), "
              f"icon of {len(ICON_IMAGES)} images, a manifest (as invoker, Windows 10 and 11, per-monitor DPI v2), "
              f"{len(imports)} system DLLs imported")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
