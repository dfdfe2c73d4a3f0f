#!/usr/bin/env bash
# Installs the fontconfig aliases that map the report's Chinese font names
# (黑体, SimHei, 宋体, SimSun) to the Noto CJK family, and refreshes the cache.
set -euo pipefail
source "$(dirname "$0")/../common.sh"

src="$ROOT/resources/fonts/65-vetchemdesk-cjk.conf"
dst=/etc/fonts/conf.d/65-vetchemdesk-cjk.conf
if ! cmp -s "$src" "$dst" 2>/dev/null; then
  $SUDO install -m 0644 "$src" "$dst"
  $SUDO fc-cache -f >/dev/null
fi
family=$(fc-match -f '%{family}' 黑体)
case "$family" in
  *CJK*) ;;
  *) echo "fonts: 黑体 resolves to '$family', not a CJK font" >&2; exit 1 ;;
esac
# The reports name this font for Chinese text: its glyphs map back to one
# character each, so the PDF's text layer keeps every ideograph and digit.
if ! fc-list 'Droid Sans Fallback' family | grep -q .; then
  echo "fonts: Droid Sans Fallback (fonts-droid-fallback) is not installed" >&2
  exit 1
fi
