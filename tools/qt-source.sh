# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# What tools/windows and tools/web share to build a Qt of their own, sourced by both: the Qt the
# machine has, whose moc, rcc and uic such a Qt is built with and whose CMake files the game's
# build reads, the cache that keeps what they build, and the fetch of Debian's source of it.

qt_source_package=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev)
qt_version=${qt_version%%+*}
cache=${QELVO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qelvo}

# fetch_qt_source WORK: Debian's source of that Qt, unpacked into WORK/source, through an apt
# configuration of our own in WORK/apt: the machine's sources and lists stay as they are.
fetch_qt_source() {
    local work=$1
    local apt=$work/apt
    mkdir -p "$apt/lists/partial" "$apt/parts" "$apt/cache/archives/partial" "$apt/preferences.d"
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main" \
        >"$apt/sources.list"
    local apt_options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "Dir::Etc::PreferencesParts=$apt/preferences.d"
        -o APT::Sandbox::User=root -qq)
    apt-get "${apt_options[@]}" update
    # The machine's own revision, or another Debian revision of the same Qt if the archive has
    # moved on: the upstream version is what has to match.
    (cd "$work" && { apt-get "${apt_options[@]}" source --download-only "$qt_source_package=$qt_source_version" ||
        apt-get "${apt_options[@]}" source --download-only "$qt_source_package"; })
    local dsc
    dsc=$(ls "$work"/"${qt_source_package}"_*.dsc)
    case "$dsc" in
        *_"$qt_version"+*) ;;
        *) echo "tools/$(basename "$0"): the archive has no source of Qt $qt_version (found $dsc)" >&2; exit 1 ;;
    esac
    # Debian's patches for other systems' parts draw warnings; only a failure is worth showing.
    dpkg-source --no-check -x "$dsc" "$work/source" >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log"; exit 1; }
}
