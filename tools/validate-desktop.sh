#!/usr/bin/env bash
# Checks the launcher (desktop) or the AppStream metadata (metainfo) with the freedesktop
# validators. Exits 77, a skip for CTest, when the validator is not installed
# (Debian packages desktop-file-utils and appstream).
set -uo pipefail
kind=${1:?usage: validate-desktop.sh desktop|metainfo FILE} file=${2:?missing FILE}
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
