#!/usr/bin/env bash
# Fails when a file includes a layer that its own does not use, or lets a platform library out of the engine's sources.
# The layers are read from src/CMakeLists.txt. The linker catches calls against them; this catches the rest.
set -euo pipefail
cd "$(dirname "$0")/../src"

grep -rnE '^#include ' --include='*.[ch]pp' . | awk '
    function layer_of(path,    name, innermost, depth) {
        for (name in folder) {
            if (index(path, folder[name] "/") != 1 || length(folder[name]) < depth) continue
            innermost = name
            depth = length(folder[name])
        }
        return innermost
    }
    function reaches(from, to,    count, used, i) {
        if (from == to) return 1
        count = split(uses[from], used, " ")
        for (i = 1; i <= count; i++) if (used[i] in folder && reaches(used[i], to)) return 1
        return 0
    }
    function complain(why) {
        print "src/" file ":" place[2] ": " why
        failed = 1
    }
    FILENAME == "CMakeLists.txt" {
        if (!sub(/^add_layer\(/, "")) next
        while (!sub(/\)$/, "") && (getline more) > 0) $0 = $0 " " more
        folder[$1] = $2
        for (i = 4; i <= NF && $i != "PRIVATE" && $i != "EXCEPT"; i++) uses[$1] = uses[$1] " " $i
        next
    }
    {
        split($1, place, ":")
        file = substr(place[1], 3)
        header = substr($2, 2, length($2) - 2)
        if ($2 ~ /^"/) {
            if (!reaches(layer_of(file), layer_of(header))) complain(layer_of(file) " may not include " header)
        } else if (header ~ /^(SDL|GLES|EGL\/|AL\/|al\.h|alc\.h|sqlite3|curl\/)/ && file !~ /^engine\/.*\.cpp$/) {
            complain(header " belongs in a .cpp file of the engine")
        }
    }
    END { exit failed }
' CMakeLists.txt -
