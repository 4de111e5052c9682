#!/usr/bin/env bash
# Makes store/mushaf_data.cc afresh from the npm packages quran-meta and
# quran-json (fetched into the user's cache when needed).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
source scripts/real_text.sh
kalimora_mushaf_facts source >store/mushaf_data.cc.new
mv store/mushaf_data.cc.new store/mushaf_data.cc
echo "store/mushaf_data.cc written"
