#!/usr/bin/env bash
# Renders the hicolor PNG icons from ombrisk.svg (needs rsvg-convert, Debian
# package librsvg2-bin). The PNGs are kept in the tree, so the build needs no
# SVG renderer; run this after changing the SVG and commit the result.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" ombrisk.svg -o "icons/${size}x${size}/ombrisk.png"
done
