#!/usr/bin/env bash
# Prints, one a line, every option that `corvena-cli --help` lists (the first column of its
# option lines, e.g. "-0, --null" or "--format=FORMAT"), without its value and without "--".
# Usage: help-options.sh CORVENA_CLI
set -euo pipefail

"$1" --help | sed -nE 's/^ +(-[^ ].*)$/\1/p' | sed -E 's/  .*//; s/, /\n/g' |
    sed -E 's/[=[ ].*//' | grep -vx -- '--' | sort -u
