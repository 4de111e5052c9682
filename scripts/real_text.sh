# Sourced by the README's commands. kalimora_real_text DIR IMPORTER: puts the
# real Indonesian translation, imported into QURAN.DAT, and the importer's
# list of verse lines into DIR. The translation comes from the npm package
# "quran-json" (CC-BY-4.0), fetched once and kept in the user's cache.
kalimora_real_text() {
  local dir=$1 importer=$2
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/kalimora"
  local json="$cache/quran-json/package/dist/quran_id.json"
  mkdir -p "$cache" "$dir" || return 1
  if [ ! -s "$json" ]; then
    command -v npm >/dev/null || kalimora_need npm || return 1
    echo "Fetching the translation (npm package quran-json)..."
    rm -rf "$cache/quran-json" && mkdir -p "$cache/quran-json" || return 1
    local tarball
    tarball=$(cd "$cache/quran-json" && npm pack --silent quran-json@3 2>/dev/null | tail -n 1) || return 1
    [ -n "$tarball" ] && [ -f "$cache/quran-json/$tarball" ] || { echo "npm pack quran-json failed" >&2; return 1; }
    tar -xzf "$cache/quran-json/$tarball" -C "$cache/quran-json" package/dist/quran_id.json package/package.json \
      && rm -f "$cache/quran-json/$tarball" || return 1
  fi
  "$importer" --json "$json" --output "$dir/QURAN.DAT" --list "$dir/verses.lst"
}
