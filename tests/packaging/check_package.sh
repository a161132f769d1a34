#!/usr/bin/env bash
# Builds the Debian package from the finished build and checks what players
# get: the installed layout, the package's dependencies, the desktop entry
# and the AppStream metainfo as shipped (both validators), and that the
# metainfo's newest release is this version, and the licence: the
# machine-readable copyright file and the metainfo's project licence agree
# with LICENSE at the repository's root.
#
#   check_package.sh CPACK BUILD_DIR SOURCE_DIR APP_ID VERSION ICON_SIZES...
set -euo pipefail
cpack=$1 build=$2 source=$3 app=$4 version=$5
shift 5
sizes=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" -D CPACK_OUTPUT_FILE_PREFIX="$work/out" > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$work/list"
expect=(
  /usr/bin/ivory-garden
  /usr/share/ivory-garden/play.url
  /usr/share/ivory-garden/Resources/icon.png
  /usr/share/ivory-garden/Resources/spl1.jpg
  /usr/share/ivory-garden/Resources/XML/config
  /usr/share/ivory-garden/Resources/XML/levels
  /usr/share/ivory-garden/Resources/data/tiles
  /usr/share/ivory-garden/Resources/data/audio
  /usr/share/ivory-garden/Resources/data/fonts
  "/usr/share/applications/$app.desktop"
  "/usr/share/metainfo/$app.metainfo.xml"
  /usr/share/man/man6/ivory-garden.6.gz
  /usr/share/doc/ivory-garden/copyright
)
for size in "${sizes[@]}"; do
  expect+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
done
for path in "${expect[@]}"; do
  grep -qxF "$path" "$work/list" || fail "the package lacks $path"
done
# Nothing from the build tree may leak in: no build folders, tests or tools.
if grep -vE '^/usr/(bin/ivory-garden|share/(ivory-garden|applications|metainfo|man/man6|icons/hicolor|doc/ivory-garden)(/|$))|^/usr/?$|^/usr/(bin|share|share/man|share/icons|share/doc)/$' \
    "$work/list" > "$work/extra"; then
  cat "$work/extra" >&2
  fail "the package holds files outside the installed layout"
fi

depends=$(dpkg-deb --field "$deb" Depends)
echo "depends: $depends"
for lib in libsdl2-2.0-0 libopenal1 libzip4 libpugixml1v5 libvorbisfile3 libepoxy0 libgl1; do
  grep -q "\b$lib\b" <<< "$depends" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb --field "$deb" Version)" = "$version-1" ] || fail "package version is not $version-1"

dpkg-deb --extract "$deb" "$work/root"
readelf --section-headers "$work/root/usr/bin/ivory-garden" | grep -q '\.debug_info' && fail "the executable is not stripped"
desktop-file-validate "$work/root/usr/share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net --explain "$work/root/usr/share/metainfo/$app.metainfo.xml" || fail "metainfo"
newest=$(grep -o '<release version="[^"]*"' "$work/root/usr/share/metainfo/$app.metainfo.xml" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, the build is $version"
grep -q "^Icon=$app$" "$work/root/usr/share/applications/$app.desktop" || fail "the desktop entry names another icon"
# The languages the game speaks: the menu and the software centre speak them too.
for lang in de fr es; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$work/root/usr/share/applications/$app.desktop" || fail "the desktop entry has no $key[$lang]"
  done
  for element in name summary p li; do
    grep -q "<$element xml:lang=\"$lang\">" "$work/root/usr/share/metainfo/$app.metainfo.xml" \
      || fail "the metainfo has no $element in $lang"
  done
done

# The licence. LICENSE names MIT and the team's copyright line; the package
# carries the same in the copyright format Debian tools read (a Format line
# first, a Files: * paragraph, and the text of every licence it names), and
# the metainfo declares it.
license=$source/LICENSE
copyright=$work/root/usr/share/doc/ivory-garden/copyright
metainfo=$work/root/usr/share/metainfo/$app.metainfo.xml
[ -f "$license" ] || fail "no LICENSE at the repository's root"
head -1 "$license" | grep -qx 'MIT License' || fail "LICENSE is not the MIT licence"
holder=$(sed -n 's/^Copyright (c) //p' "$license")
[ -n "$holder" ] || fail "LICENSE has no copyright line"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file does not start with the format's Format line"
awk -v holder="$holder" '
  BEGIN { star = -1 }
  # Paragraphs are separated by blank lines; continuation lines start with a space.
  /^$/ { para++; next }
  /^[^ \t]/ { field = $1; sub(/:$/, "", field); value = $0; sub(/^[^:]*:[ \t]*/, "", value)
               if (field !~ /^[A-Za-z-]+$/ || $1 !~ /:$/) { print "not a field: " $0; bad = 1 }
               if (field == "Files" && value == "*") { star = para }
               if (field == "Copyright" && para == star && value == holder) { owner = 1 }
               if (field == "License") { short = value; sub(/[ \t].*/, "", short)
                 if (para == star) starLicense = short
                 named[short] = 1; texts[para] = short } next }
  /^ / { if (texts[para] != "") hasText[texts[para]] = 1 }
  END {
    if (star < 0) { print "no Files: * paragraph"; bad = 1 }
    if (!owner) { print "the Files: * paragraph lacks the copyright line of LICENSE (" holder ")"; bad = 1 }
    if (starLicense != "MIT") { print "the Files: * paragraph is not under MIT"; bad = 1 }
    for (l in named) if (!hasText[l]) { print "no text for licence " l; bad = 1 }
    exit bad
  }' "$copyright" || fail "the copyright file"
grep -q '^ Permission is hereby granted, free of charge' "$copyright" || fail "the copyright file lacks the MIT text"
grep -qx '  <project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no MIT project licence"
# Started in its own data folder, whatever folder a launcher would pick.
grep -qx "Path=/usr/share/ivory-garden" "$work/root/usr/share/applications/$app.desktop" ||
  fail "the desktop entry does not start the game in its data folder"
echo "package checks passed"
