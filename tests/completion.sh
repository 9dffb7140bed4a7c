#!/usr/bin/env bash
# The bash completion offers the report mode's options and the views' tags, however "="
# splits words; its tags are the registered views', as the build wrote them into it.
# Usage: tests/completion.sh build/packaging/strukton.bash-completion build/view_lists
set -uo pipefail
source "$1"
# The views' registrations, in their order.
read -r -a views < <("$2" tags)
fails=0
# complete LINE EXPECTED...: the offers for the word at the end of LINE.
check() {
    local breaks=$1 line=$2
    shift 2
    COMP_WORDBREAKS=$breaks
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _strukton
    if [[ "${COMPREPLY[*]}" != "$*" ]]; then
        echo "FAIL: '$line' (breaks '$breaks'): got '${COMPREPLY[*]}', want '$*'"
        fails=$((fails + 1))
    fi
}
default=$' \t\n"\'><=;|&(:'
check "$default" "strukton --report=l" lauf
check "$default" "strukton --report=" "${views[@]}"
check " " "strukton --report=a" --report=auto
check "$default" "strukton --rep" --report=
check "$default" "strukton --ch" --chance
check "$default" "strukton --start=1" ""
check "$default" "strukton --report l" lauf
check "$default" "strukton --report  " "${views[@]}"
check "$default" "strukton --la" --lang=
check "$default" "strukton --lang=e" en
check " " "strukton --lang=d" --lang=de
check "$default" "strukton --lang " de en
cd "$(mktemp -d)"
touch bild.pbm
check "$default" "strukton --report=brei bi" bild.pbm
echo "$((13 - fails)) passed, $fails failed"
[ "$fails" -eq 0 ]
