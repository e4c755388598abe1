#!/usr/bin/env bash
# Installs a configured and built tree into a temporary prefix and checks what
# came out: the programs, the help pages, the desktop entry, the icons and the
# man page; runs both installed programs' --version without a display (each
# must give the project's version, which the man page names too) and validates
# the .desktop file. Usage: scripts/check-install.sh BUILD_DIR [--without-qt]
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIR [--without-qt]}
with_qt=1
[ "${2:-}" = "--without-qt" ] && with_qt=0

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(bin/kazumado-cli share/man/man1/kazumado-cli.1)
if [ "$with_qt" -eq 1 ]; then
    expected+=(
        bin/kazumado
        share/kazumado/Manual/TopM1.htm
        share/kazumado/Manual/walkthrough.png
        share/kazumado/WazaDoc/TopW1.htm
        share/kazumado/Kaihou/KaihouTop.htm
        share/kazumado/en/Manual/TopM1.htm
        share/kazumado/en/WazaDoc/TopW1.htm
        share/kazumado/en/Kaihou/KaihouTop.htm
        share/kazumado/style.css
        share/applications/kazumado.desktop
        share/icons/hicolor/scalable/apps/kazumado.svg
    )
    for size in 16 32 48 64 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/kazumado.png")
    done
fi
status=0
for f in "${expected[@]}"; do
    if [ ! -s "$prefix/$f" ]; then
        echo "check-install: missing $f" >&2
        status=1
    fi
done
for f in bin/kazumado-cli bin/kazumado; do
    if [ -e "$prefix/$f" ] && [ ! -x "$prefix/$f" ]; then
        echo "check-install: $f is not executable" >&2
        status=1
    fi
done

project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
# Answered before any window toolkit starts: no display is needed.
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
programs=(kazumado-cli)
[ "$with_qt" -eq 1 ] && programs+=(kazumado)
for program in "${programs[@]}"; do
    if ! version=$(without_display "$prefix/bin/$program" --version); then
        echo "check-install: $program --version failed" >&2
        status=1
    fi
    echo "check-install: installed $program --version: $version"
    if [ "$version" != "$program $project_version" ]; then
        echo "check-install: $program --version is not \"$program $project_version\"" >&2
        status=1
    fi
    if ! help=$(without_display "$prefix/bin/$program" --help) || [[ "$help" != Usage:* ]]; then
        echo "check-install: $program --help gave no usage or failed" >&2
        status=1
    fi
done
if ! grep -q "^\.TH .*\"Kazumado $project_version\"" "$prefix/share/man/man1/kazumado-cli.1"; then
    echo "check-install: the man page does not name version $project_version" >&2
    status=1
fi

if [ "$with_qt" -eq 1 ]; then
    desktop-file-validate "$prefix/share/applications/kazumado.desktop" || status=1
    grep -q '^Exec=kazumado' "$prefix/share/applications/kazumado.desktop" || status=1
    grep -q '^Icon=kazumado$' "$prefix/share/applications/kazumado.desktop" || status=1
fi
[ "$status" -eq 0 ] && echo "check-install: the installed tree is complete"
exit "$status"
