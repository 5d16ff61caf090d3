#!/usr/bin/env bash
# A test program passes wherever it is started, not only where ctest starts it: these read assets, texts, the docs
# and the level tables, and one keeps its report where it was asked for.
source tests/programs/common.bash

build=$(readlink -f "$build")
cd "$scratch"
for program in core publisher packer; do
    "$build/${program}_tests" --gtest_brief=1 >"$scratch/$program.log" 2>&1 || fail "${program}_tests failed away from the root"
done
"$build/backend_tests" --gtest_brief=1 --gtest_filter='Connection.*' --gtest_output=xml:reports/backend.xml \
    >"$scratch/backend.log" 2>&1 || fail "backend_tests failed away from the root"
grep -q 'tests="[1-9]' reports/backend.xml || fail "the report of backend_tests is not where it was asked for"
