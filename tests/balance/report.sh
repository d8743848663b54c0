#!/usr/bin/env bash
# Plays the campaign run and puts its tables and chart into docs/balance.md: the run's
# CSV goes to docs/balance-campaign.csv, the chart to docs/balance-campaign.png, and the
# tables replace what stands between the two campaign markers of the page.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target umbrafold_campaign campaign_plot
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
UMBRAFOLD_CAMPAIGN_CSV="$out/campaign.csv" UMBRAFOLD_CAMPAIGN_TABLE="$out/campaign.md" \
    build/release/umbrafold_campaign
build/release/campaign_plot "$out/campaign.csv" docs/balance-campaign.png
cp "$out/campaign.csv" docs/balance-campaign.csv
awk -v table="$out/campaign.md" '
    /<!-- campaign run -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
    /<!-- end of campaign run -->/ { skip = 0 }
    !skip { print }
' docs/balance.md > "$out/balance.md"
grep -q '<!-- end of campaign run -->' "$out/balance.md" || { echo "docs/balance.md has no campaign markers" >&2; exit 1; }
cp "$out/balance.md" docs/balance.md
