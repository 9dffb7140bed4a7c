#!/usr/bin/env bash
# Keeps the layers one way: the kernel folders (core, sources, views, files) include no Qt
# header and nothing of the window, and no two folders include each other, directly or
# round a longer circle. Prints each offending include and exits 1; exits 0 when clean.
set -u
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$top" || exit 2
kernels="core sources views files"
folders="$kernels window"
status=0

for dir in $kernels; do
  [ -d "$dir" ] || continue
  # Qt's headers start with a capital Q (<QString>, <QtCore/...>) or live under qt*/.
  bad=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt|window/)' "$dir" || true)
  if [ -n "$bad" ]; then
    echo "A kernel folder includes Qt or the window:"
    echo "$bad"
    status=1
  fi
done

# Folder edges "from to" for every quoted include that names another folder.
edges=$(for dir in $folders; do
  [ -d "$dir" ] || continue
  grep -rhoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' "$dir" |
    sed -E 's/.*"([a-z]+)\//\1/' | sort -u |
    while read -r to; do
      [ "$to" != "$dir" ] && echo "$dir $to"
    done
done)

# A kernel may include only kernels.
for e in $(echo "$edges" | awk '$2 == "window" {print $1}'); do
  echo "The kernel folder $e includes window/."
  status=1
done

# tsort names every circle it finds.
loops=$(echo "$edges" | tsort 2>&1 >/dev/null)
if [ -n "$loops" ]; then
  echo "The folders include each other in a circle:"
  echo "$loops"
  status=1
fi

[ $status -eq 0 ] && echo "Layers: $(echo "$edges" | grep -c .) folder edges, all one way, kernels free of Qt."
exit $status
