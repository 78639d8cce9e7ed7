# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Builds a Qt of its own for another target than the machine's, once, and keeps it in the cache:
# Debian's source of the Qt the machine has (whose moc, rcc and uic it is built with, and whose
# CMake files the game's build reads), configured by the target's file of options here
# (tools/qt/TARGET.options), for a fixed prefix with its source and build folders mapped to fixed
# names, so that no path of the machine that built it reaches a program. The cache folder is
# named by the hash of this recipe, the target's options, the Qt source and the compiler: a
# change to any of them builds Qt anew.
#
# Sourced by tools/windows and tools/web:  qt_for TARGET JOBS  sets qt_prefix.

qt_source_package=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev)
qt_version=${qt_version%%+*}
cache=${QELVO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/qelvo}
qt_recipe_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# fetch_qt_source WORK: Debian's source of that Qt, unpacked into WORK/source, through an apt
# configuration of our own in WORK/apt made from the machine's own sources (its mirror, its
# keys), with source packages: the machine's sources and lists stay as they are.
fetch_qt_source() {
    local work=$1
    local apt=$work/apt
    mkdir -p "$apt/lists/partial" "$apt/parts" "$apt/cache/archives/partial" "$apt/preferences.d"
    : >"$apt/sources.list"
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && sed -n 's/^deb\(\s\)/deb-src\1/p' "$file" >>"$apt/sources.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/parts/$(basename "$file")"
    done
    local apt_options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "Dir::Etc::PreferencesParts=$apt/preferences.d"
        -o APT::Sandbox::User=root -qq)
    apt-get "${apt_options[@]}" update
    # The machine's own revision, or another Debian revision of the same Qt if the archive has
    # moved on: the upstream version is what has to match.
    (cd "$work" && { apt-get "${apt_options[@]}" source --download-only "$qt_source_package=$qt_source_version" ||
        apt-get "${apt_options[@]}" source --download-only "$qt_source_package"; })
    local dsc
    dsc=$(ls "$work"/"${qt_source_package}"_*.dsc 2>/dev/null) ||
        { echo "qelvo: the machine's apt sources have no source of $qt_source_package" >&2; exit 1; }
    case "$dsc" in
        *_"$qt_version"+*) ;;
        *) echo "qelvo: the archive has no source of Qt $qt_version (found $dsc)" >&2; exit 1 ;;
    esac
    # Debian's patches for other systems' parts draw warnings; only a failure is worth showing.
    dpkg-source --no-check -x "$dsc" "$work/source" >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log"; exit 1; }
}

# qt_for TARGET JOBS: the Qt of that target, built now if the cache has none; sets qt_prefix.
qt_for() {
    local target=$1 jobs=$2
    local options=$qt_recipe_dir/$target.options
    [ -f "$options" ] || { echo "qelvo: no options for a Qt for $target ($options)" >&2; exit 2; }
    # The options file sets: qt_name, qt_fixed_prefix, qt_compiler (what compiles Qt, by its
    # version), qt_configure (cmake, or Qt's configure script, which takes CMake's arguments in
    # qt_cmake_arguments), qt_arguments, qt_features_off, and qt_inputs (other files that
    # configure Qt, such as a toolchain file); and may define qt_change_source SOURCE, which
    # changes the unpacked source before it is configured, and qt_after_install WORK PREFIX.
    unset -f qt_change_source qt_after_install
    qt_cmake_arguments=() qt_inputs=()
    # shellcheck source=/dev/null
    source "$options"
    local key
    key=$({ cat "${BASH_SOURCE[0]}" "$options" "${qt_inputs[@]}"; printf '%s\n' "$qt_source_version" "$qt_compiler"; } |
        sha256sum | cut -c1-12)
    qt_prefix=$cache/qt-$qt_version-$qt_name-$key
    [ -e "$qt_prefix/complete" ] && { echo "== Qt $qt_version for $target from $qt_prefix"; return; }

    local started work
    started=$(date +%s)
    work=$cache/work-$target-$key
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work/build"
    echo "== fetching the source of $qt_source_package $qt_source_version"
    fetch_qt_source "$work"
    if declare -F qt_change_source >/dev/null; then
        qt_change_source "$work/source"
    fi

    echo "== configuring Qt $qt_version for $target"
    local path_maps="-ffile-prefix-map=$work/source=qt-source -ffile-prefix-map=$work/build=qt-build"
    # rcc writes each resource file's time into the library, or SOURCE_DATE_EPOCH when it is set:
    # the time of Debian's source, whoever builds it when (a release sets its own for the game).
    local SOURCE_DATE_EPOCH
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/source/debian/changelog" -STimestamp)
    export SOURCE_DATE_EPOCH
    local features=() feature
    if [ "$qt_configure" = configure ]; then
        for feature in "${qt_features_off[@]}"; do features+=("-no-feature-$feature"); done
        (cd "$work/build" && "$work/source/configure" -prefix "$qt_fixed_prefix" "${qt_arguments[@]}" "${features[@]}" \
            -- -G Ninja -DCMAKE_C_FLAGS="$path_maps" -DCMAKE_CXX_FLAGS="$path_maps" "${qt_cmake_arguments[@]}") \
            >"$work/configure.log" 2>&1 ||
            { tail -n 40 "$work/configure.log"; exit 1; }
    else
        for feature in "${qt_features_off[@]}"; do features+=("-DFEATURE_$feature=OFF"); done
        cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$qt_fixed_prefix" \
            -DCMAKE_C_FLAGS="$path_maps" -DCMAKE_CXX_FLAGS="$path_maps" "${qt_arguments[@]}" "${features[@]}" \
            >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log"; exit 1; }
    fi
    echo "== building Qt with $jobs jobs"
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; exit 1; }
    # Installed through DESTDIR into the cache, for the fixed prefix its files name.
    DESTDIR="$work/staged" cmake --install "$work/build" >"$work/install.log" 2>&1 ||
        { tail -n 40 "$work/install.log"; exit 1; }
    mv "$work/staged$qt_fixed_prefix" "$qt_prefix"
    if declare -F qt_after_install >/dev/null; then
        qt_after_install "$work" "$qt_prefix"
    fi
    cp "$options" "$qt_prefix/options"
    rm -rf "$work"
    touch "$qt_prefix/complete"
    echo "== Qt built in $(( $(date +%s) - started )) s"
}
