#!/usr/bin/env bash
# Installs a build of Quillark into PREFIX as a test's own copy, leaving the build's
# install_manifest.txt as it was: that file records the user's own `cmake --install build`,
# and the README's uninstall step removes what it lists. cmake writes the manifest of an
# install into the build folder, so the copy is installed as the component that all of
# Quillark's files belong to, whose manifest is install_manifest_Unspecified.txt. Fails if
# install_manifest.txt was written all the same.
#   install-copy.sh BUILD PREFIX [OPTION...]     the options go to cmake --install
set -euo pipefail
build=$1 prefix=$2
shift 2
manifest=$build/install_manifest.txt
state() {
  if [ -e "$manifest" ]; then stat -c '%y %s' "$manifest"; else echo absent; fi
}
before=$(state)
cmake --install "$build" --prefix "$prefix" --component Unspecified "$@" >/dev/null
[ "$(state)" = "$before" ] ||
  { echo "install-copy: installing the copy wrote $manifest" >&2; exit 1; }
