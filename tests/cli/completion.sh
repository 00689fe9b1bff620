#!/usr/bin/env bash
# dulosum's bash completion as bash runs it: the algorithm names after -a,
# --algorithm and --algorithm= against the table (completion_names), every
# option, files after --verify and after --, nothing after --expect; and
# the names against those dulosum --help lists.
# Usage: completion.sh COMPLETION_FILE COMPLETION_NAMES_PROGRAM DULOSUM
set -uo pipefail
completion=$1
names_program=$2
dulosum=$3
system=/usr/share/bash-completion/bash_completion
[ -r "$system" ] || { echo "completion: $system is missing (scripts/setup.sh installs bash-completion)" >&2; exit 1; }
# shellcheck source=/dev/null
source "$system"
# shellcheck source=/dev/null
source "$completion"
failures=0
fail() {
  echo "completion: FAIL: $*" >&2
  failures=$((failures + 1))
}

# The words as bash splits the line (COMP_WORDBREAKS holds "=", so that
# "--algorithm=" is three words of the line "--algorithm="), the last being
# completed.
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_LINE=${COMP_LINE// = /=}
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _dulosum dulosum "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

names=$(complete_words dulosum -a '')
verdict=$("$names_program" <<<"$names") || fail "$verdict"
[ "$(complete_words dulosum --algorithm '')" = "$names" ] || fail "--algorithm NAME offers other names than -a"
[ "$(complete_words dulosum --algorithm = '')" = "$names" ] || fail "--algorithm=NAME offers other names than -a"
[ "$(complete_words dulosum -a SHA3)" = "$(grep '^sha3' <<<"$names")" ] || fail "upper case does not complete"
helped=$("$dulosum" --help | sed -n 's/^Checksums: \(.*\)\.$/\1/p' | sed 's/, /\n/g' | sort)
[ "$helped" = "$names" ] || fail "dulosum --help lists other checksums: $helped"

options=$(complete_words dulosum -)
for option in -a --algorithm= --tag -b --binary -t --text -z --zero -r --recursive -c --check --ignore-missing \
  --quiet --status --strict -w --warn --verify --expect --help --version; do
  grep -qxF -- "$option" <<<"$options" || fail "the options lack $option"
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/disk.iso" "$folder/SHA256SUMS"
cd "$folder" || exit 1
[ "$(complete_words dulosum --verify d)" = disk.iso ] || fail "--verify does not complete a file"
[ "$(complete_words dulosum -c S)" = SHA256SUMS ] || fail "-c does not complete a file"
[ "$(complete_words dulosum -- -)" = "" ] || fail "after --, an option is completed"
[ "$(complete_words dulosum --expect d)" = "" ] || fail "--expect completes something"

[ "$failures" = 0 ] || exit 1
echo "completion: passed"
