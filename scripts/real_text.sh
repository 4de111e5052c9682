# Sourced by the README's commands. The real Indonesian translation comes from
# the npm package "quran-json" (CC-BY-4.0 by its package.json, CC-BY-SA-4.0 by
# its LICENSE.txt), fetched once and kept in the user's cache.

# kalimora_quran_json: sets KALIMORA_QURAN_JSON to the unpacked package
# (package.json, LICENSE.txt, dist/quran_id.json), fetching it when needed.
kalimora_quran_json() {
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/kalimora"
  local package="$cache/quran-json/package"
  mkdir -p "$cache" 2>/dev/null || { echo "The cache folder $cache cannot be made" >&2; return 1; }
  if [ ! -s "$package/dist/quran_id.json" ] || [ ! -s "$package/LICENSE.txt" ]; then
    command -v npm >/dev/null || kalimora_need npm || return 1
    echo "Fetching the translation (npm package quran-json)..."
    rm -rf "$cache/quran-json" && mkdir -p "$cache/quran-json" || return 1
    local tarball
    tarball=$(cd "$cache/quran-json" && npm pack --silent quran-json@3 2>/dev/null | tail -n 1) || return 1
    [ -n "$tarball" ] && [ -f "$cache/quran-json/$tarball" ] || { echo "npm pack quran-json failed" >&2; return 1; }
    tar -xzf "$cache/quran-json/$tarball" -C "$cache/quran-json" \
      package/dist/quran_id.json package/package.json package/LICENSE.txt \
      && rm -f "$cache/quran-json/$tarball" || return 1
  fi
  KALIMORA_QURAN_JSON=$package
}

# kalimora_real_text DIR IMPORTER: puts the translation, imported into
# QURAN.DAT, its Arabic text, imported into ARAB.DAT beside it when the
# package has it, and the importer's list of verse lines into DIR.
kalimora_real_text() {
  local dir=$1 importer=$2
  kalimora_quran_json || return 1
  mkdir -p "$dir" || return 1
  "$importer" --json "$KALIMORA_QURAN_JSON/dist/quran_id.json" --output "$dir/QURAN.DAT" --list "$dir/verses.lst"
}
