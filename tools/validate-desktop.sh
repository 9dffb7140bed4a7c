#!/usr/bin/env bash
# Checks the launcher (desktop) or the AppStream metadata (metainfo) with the freedesktop
# validators, or the data file's MIME type (mime) by building a scratch MIME database from it.
# Exits 77, a skip for CTest, when the validator is not installed
# (Debian packages desktop-file-utils, appstream and shared-mime-info).
set -uo pipefail
kind=${1:?usage: validate-desktop.sh desktop|metainfo|mime FILE} file=${2:?missing FILE}
if [ "$kind" = mime ]; then
  if ! command -v update-mime-database >/dev/null 2>&1; then
    echo "update-mime-database is not installed: skipped"
    exit 77
  fi
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/mime/packages"
  cp "$file" "$tmp/mime/packages/"
  # Any remark (a parse error, an unknown type) fails; the scratch folder is in the search path,
  # so the database builder has nothing else to say.
  out=$(XDG_DATA_HOME=$tmp XDG_DATA_DIRS=$tmp update-mime-database "$tmp/mime" 2>&1)
  rc=$?
  [ -n "$out" ] && echo "$out"
  { [ $rc -ne 0 ] || [ -n "$out" ]; } && exit 1
  # Misspelt elements are passed over without a word: every type and glob must come out.
  status=0
  for type in $(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$file"); do
    grep -qxF "$type" "$tmp/mime/types" || { echo "type $type is missing"; status=1; }
  done
  for glob in $(sed -n 's/.*<glob pattern="\([^"]*\)".*/\1/p' "$file"); do
    grep -qF ":$glob" "$tmp/mime/globs2" || { echo "glob $glob is missing"; status=1; }
  done
  exit $status
fi
case $kind in
  desktop) cmd=(desktop-file-validate "$file") ;;
  # --strict fails on infos as well; only pedantic hints (the upper-case letter of the
  # reverse-DNS id, which the desktop-file naming rules ask for) pass.
  metainfo) cmd=(appstreamcli validate --no-net --strict "$file") ;;
  *) echo "unknown kind: $kind" >&2; exit 2 ;;
esac
if ! command -v "${cmd[0]}" >/dev/null 2>&1; then
  echo "${cmd[0]} is not installed: skipped"
  exit 77
fi
out=$("${cmd[@]}" 2>&1)
rc=$?
[ -n "$out" ] && echo "$out"
[ $rc -ne 0 ] && exit 1
# desktop-file-validate prints hints and warnings but still exits 0: any remark fails here.
[ "$kind" = desktop ] && [ -n "$out" ] && exit 1
exit 0
