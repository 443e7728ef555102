#!/bin/sh
# Packages needed only to remake the shipped content (not to build or run Kivo):
# espeak-ng speaks the instructions (espeak-ng-data: the voices of every language), lame stores them as MP3, sox makes the chime,
# imagemagick lays out contact sheets for checking pictures by eye.
set -e
PKGS="espeak-ng espeak-ng-data lame sox imagemagick fonts-dejavu-core"
missing=""
for p in $PKGS; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends $missing
