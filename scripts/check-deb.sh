#!/usr/bin/env bash
# Builds the Debian package from a built tree with CPack and checks it with
# dpkg-deb: its control fields (name, version, declared dependencies) and the
# files it installs. Usage: scripts/check-deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: check-deb.sh BUILD_DIR}" && pwd)

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/kazumado_*.deb | head -n 1)
echo "check-deb: $deb"

info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb")
echo "$info"
status=0
for field in "Package: kazumado" "Version: " "Architecture: " "Depends: " "libqt6widgets6" \
    "libqt6gui6" "libqt6printsupport6" "fonts-ipafont-gothic"; do
    if ! grep -q "$field" <<<"$info"; then
        echo "check-deb: the control file lacks '$field'" >&2
        status=1
    fi
done
for f in ./usr/bin/kazumado ./usr/bin/kazumado-cli ./usr/share/kazumado/Manual/TopM1.htm \
    ./usr/share/kazumado/WazaDoc/TopW1.htm ./usr/share/kazumado/Kaihou/KaihouTop.htm \
    ./usr/share/kazumado/en/Manual/TopM1.htm ./usr/share/kazumado/en/WazaDoc/TopW1.htm \
    ./usr/share/kazumado/en/Kaihou/KaihouTop.htm \
    ./usr/share/applications/kazumado.desktop ./usr/share/icons/hicolor/scalable/apps/kazumado.svg \
    ./usr/share/icons/hicolor/48x48/apps/kazumado.png ./usr/share/man/man1/kazumado-cli.1; do
    if ! grep -q " $f\$" <<<"$contents"; then
        echo "check-deb: the package lacks $f" >&2
        status=1
    fi
done
if grep -q ' \./usr/local/' <<<"$contents"; then
    echo "check-deb: the package installs under /usr/local" >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "check-deb: the package is complete"
exit "$status"
