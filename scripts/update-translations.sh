#!/usr/bin/env bash
# Brings the program's own texts from src/ into the translation files translations/*.ts: new
# texts come in as unfinished entries (the test of the translation files then fails until each
# is translated), texts no longer in the sources go. German is the source language; its file
# holds only the plural forms of texts with a count (%n).
#   update-translations.sh
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate-qt6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
declare -A locales=(
    [de]=de_DE [en]=en_GB [fr]=fr_FR [es]=es_ES [it]=it_IT [ru]=ru_RU [tr]=tr_TR [nl]=nl_NL
    [pl]=pl_PL [cz]=cs_CZ [slo]=sk_SK [hu]=hu_HU [gr]=el_GR [se]=sv_SE [nor]=nb_NO [fi]=fi_FI
    [dae]=da_DK
)
for code in "${!locales[@]}"; do
    options=(-silent -locations none -no-obsolete -source-language de_DE
             -target-language "${locales[$code]}")
    [ "$code" = de ] && options+=(-pluralonly)
    "$lupdate" "${options[@]}" src -ts "translations/divoziz_$code.ts"
done
