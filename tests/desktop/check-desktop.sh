#!/usr/bin/env bash
# What a desktop and a package manager check of Kivo, done without a desktop.
#
#   check-desktop.sh install   BUILD   install into a scratch folder and start
#                                      the installed programs from elsewhere
#   check-desktop.sh validate  SOURCE  desktop entries, component descriptions,
#                                      file types and thumbnailer entry
#   check-desktop.sh package   BUILD SOURCE  make the Debian packages of the
#                                      build and the source package, run lintian
set -euo pipefail

what=$1
where=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

case "$what" in
install)
    DESTDIR="$scratch/root" cmake --install "$where" --prefix /usr >/dev/null
    bin="$scratch/root/usr/bin"
    for program in Kivo1 kivo-tool; do
        [ -L "$bin/$program" ] || fail "$program is not linked into bin"
    done
    # Started from a folder with nothing of Kivo in it, with a home of its own.
    mkdir -p "$scratch/elsewhere" "$scratch/home"
    cd "$scratch/elsewhere"
    export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
    QT_QPA_PLATFORM=xcb timeout 60 "$bin/Kivo1" --quit-after-first-frame \
        || fail "the installed Kivo1 did not draw its first frame and leave"
    if [ -e "$bin/KVEditor1" ]; then
        QT_QPA_PLATFORM=xcb timeout 60 "$bin/KVEditor1" --quit-after-first-frame \
            || fail "the installed KVEditor1 did not draw its first frame and leave"
    fi
    # The editor's WMA encoder, opened when a recording starts, lies beside it.
    [ -s "$scratch/root/usr/lib/kivo/kivo_wmaencoder.so" ] || fail "the WMA encoder was not installed beside the editor"
    # The shipped mat set, its pictures and the tool, all found through the link.
    env -u DISPLAY -u QT_QPA_PLATFORM "$bin/kivo-tool" thumbnail \
        "$scratch/root/usr/lib/kivo/mats/default.kvm" thumb.png 128 \
        || fail "the installed kivo-tool made no thumbnail"
    [ -s thumb.png ] || fail "the thumbnail is empty"
    "$bin/kivo-tool" check "$scratch/root/usr/lib/kivo/mats/default.kvm" >/dev/null \
        || fail "the installed kivo-tool could not check the shipped mats"
    # The installed tool finds its translation beside itself: a German
    # user gets the German message.
    german=$(LANGUAGE=de "$bin/kivo-tool" frobnicate 2>&1 || true)
    grep -q "unbekannter Befehl" <<<"$german" || fail "the installed kivo-tool did not speak German: $german"
    share="$scratch/root/usr/share"
    for f in applications/org.lumo.Kivo1.desktop metainfo/org.lumo.kivo1.metainfo.xml metainfo/org.lumo.kveditor1.metainfo.xml \
             mime/packages/org.lumo.kivo.xml thumbnailers/kivo.thumbnailer \
             icons/hicolor/scalable/apps/org.lumo.Kivo1.svg icons/hicolor/48x48/apps/org.lumo.Kivo1.png \
             icons/hicolor/48x48/mimetypes/application-x-kivo-program.png \
             man/man1/Kivo1.1.gz man/de/man1/kivo-tool.1.gz man/nl/man1/Kivo1.1.gz \
             man/pl/man1/KVEditor1.1.gz man/pt_BR/man1/kivo-tool.1.gz; do
        [ -s "$share/$f" ] || fail "$f was not installed"
    done
    ;;
validate)
    desk="$where/desktop"
    desktop-file-validate "$desk"/*.desktop || fail "desktop-file-validate"
    # Not a word from the validator, pedantic notes included.
    appstreamcli validate --pedantic --no-net "$desk"/*.metainfo.xml > "$scratch/appstream.txt" 2>&1 \
        || { cat "$scratch/appstream.txt"; fail "appstreamcli validate"; }
    if grep -E "^ *[EWIP]: " "$scratch/appstream.txt"; then
        fail "appstreamcli validate --pedantic has remarks"
    fi
    # The file types: accepted by the database builder, and a program file,
    # a mat set and a gallery told by their first bytes even without extension.
    mkdir -p "$scratch/mime/packages"
    cp "$desk/org.lumo.kivo.xml" "$scratch/mime/packages/"
    xmllint --noout "$desk/org.lumo.kivo.xml" || fail "the file types are not well-formed"
    XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime" > "$scratch/mime.txt" 2>&1 \
        && ! grep -v "^$" "$scratch/mime.txt" || { cat "$scratch/mime.txt"; fail "update-mime-database complained"; }
    grep -q "application/x-kivo-program" "$scratch/mime/magic" || fail "no magic for program files"
    grep -q "application/x-kivo-matset" "$scratch/mime/globs2" || fail "no file name pattern for mat sets"
    grep -q '^Exec=kivo-tool thumbnail %i %o %s$' "$desk/kivo.thumbnailer" || fail "thumbnailer command"
    grep -q '^MimeType=application/x-kivo-program;application/x-kivo-matset;$' "$desk/kivo.thumbnailer" \
        || fail "thumbnailer file types"
    ;;
package)
    # The tree just built and tested is packed as a distribution packs it:
    # Debian's rules and helpers (debian/rules with KIVO_BUILT_TREE: the
    # install of this build in place of a second build), then lintian on the
    # binary packages and on the source package.
    source=$(cd "$3" && pwd)
    mkdir -p "$scratch/pkg/kivo"
    cp -a "$source/debian" "$scratch/pkg/kivo/"
    (cd "$scratch/pkg/kivo" && KIVO_BUILT_TREE="$where" dpkg-buildpackage -us -uc -b >"$scratch/build.txt" 2>&1) \
        || { tail -40 "$scratch/build.txt"; fail "dpkg-buildpackage could not build the package"; }
    deb=$(ls "$scratch"/pkg/kivo_*.deb 2>/dev/null | head -1)
    [ -n "$deb" ] || fail "no package was made"
    ls "$scratch"/pkg/kivo-dbgsym_*.deb >/dev/null 2>&1 || fail "no -dbgsym package was made"
    # Read whole before searching: grep -q leaving early would break the pipe.
    depends=$(dpkg-deb -f "$deb" Depends)
    contents=$(dpkg-deb -c "$deb")
    grep -q "libqt6widgets6" <<<"$depends" || fail "the library dependencies were not worked out"
    grep -q "gstreamer1.0-plugins-ugly" <<<"$depends" || fail "the sound plugins are not named"
    grep -q "./usr/lib/kivo/mats/default.kvm" <<<"$contents" || fail "the content is not in the package"
    grep -q "./usr/bin/Kivo1 -> ../lib/kivo/Kivo1" <<<"$contents" || fail "the program links are not in the package"
    # Every translation and every translated manual page of the source tree.
    for ts in "$source"/translations/kivo_*.ts; do
        language=$(basename "$ts" .ts); language=${language#kivo_}
        grep -q "./usr/lib/kivo/translations/kivo_$language.qm" <<<"$contents" || fail "the $language translation is not in the package"
    done
    grep -q "./usr/lib/kivo/kivo_wmaencoder.so" <<<"$contents" || fail "the WMA encoder is not in the package"
    grep -q "libavcodec" <<<"$depends" || fail "the WMA encoder's FFmpeg libraries are not depended on"
    grep -q "./usr/share/doc/kivo/copyright" <<<"$contents" || fail "the copyright file is not in the package"
    for pages in "$source"/desktop/man/*/; do
        language=$(basename "$pages")
        for program in Kivo1 KVEditor1 kivo-tool; do
            grep -q "./usr/share/man/$language/man1/$program.1.gz" <<<"$contents" \
                || fail "the $language manual page of $program is not in the package"
        done
    done
    grep -q "qt6-translations-l10n" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Qt's own translations are not recommended"

    # The source package, made from the source tree without its build folders.
    mkdir -p "$scratch/src/kivo"
    tar -C "$source" --exclude=./.git --exclude='./build*' --exclude="./$(realpath --relative-to="$source" "$where")" \
        -cf - . | tar -C "$scratch/src/kivo" -xf -
    (cd "$scratch/src" && dpkg-source -b kivo >"$scratch/source.txt" 2>&1) \
        || { cat "$scratch/source.txt"; fail "dpkg-source could not make the source package"; }

    # No error, no warning, and no hardening tag of any level.
    lintian -EvI --pedantic --tag-display-limit 0 "$scratch"/pkg/*.changes "$scratch"/src/*.dsc \
        >"$scratch/lintian.txt" 2>&1 || true
    cat "$scratch/lintian.txt"
    if grep -E "^(E|W): " "$scratch/lintian.txt"; then
        fail "lintian reports errors or warnings"
    fi
    if grep -E "^.: .*hardening" "$scratch/lintian.txt"; then
        fail "lintian reports a hardening tag"
    fi
    ;;
*)
    fail "unknown check $what"
    ;;
esac
echo "$what: ok"
