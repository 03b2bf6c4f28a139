# The listing lines a whole run highlights, derived from the demonstrated Pascal program itself
# (not from the program's step table), for checking what the window showed.

# Builds in run_lines the lines of one whole run, step after step, "none" last for the
# end-of-run reset. Each comparison m[x] > m[y] is decided by run_array (the five dealt values)
# when it is set, otherwise by what observed_lines shows at that point, so that any observation
# following the program's control flow reproduces itself. Sets run_exchanges and, with
# run_array, run_sorted (the array after sorting).
build_run() {
    local -a m=(0 ${run_array[@]+"${run_array[@]}"})
    local dealt=$((${#m[@]} - 1)) x y t swap
    run_lines=(6 7)                                   # randomize; for x := 1 to 5 do
    for x in 1 2 3 4 5; do run_lines+=(8 7); done     # m[x] := random(4)+2; next x
    run_lines+=(9)                                    # for x := 1 to 5 do
    for x in 1 2 3 4 5; do run_lines+=(10 9); done    # write(m[x]:5); next x
    run_lines+=(11 12)                                # writeln; for x := 1 to 4 do
    run_exchanges=0
    for x in 1 2 3 4; do
        run_lines+=(13)                               # for y := x+1 to 5 do
        for ((y = x + 1; y <= 5; y++)); do
            run_lines+=(14)                           # if m[x]>m[y] then
            if ((dealt == 5)); then
                swap=0
                ((m[x] > m[y])) && swap=1
            else
                swap=0
                [ "${observed_lines[${#run_lines[@]}]:-}" = 16 ] && swap=1
            fi
            if ((swap)); then
                run_lines+=(16 17 18)                 # temp := m[x]; m[x] := m[y]; m[y] := temp
                if ((dealt == 5)); then
                    t=${m[x]}
                    m[x]=${m[y]}
                    m[y]=$t
                fi
                run_exchanges=$((run_exchanges + 1))
            fi
            run_lines+=(13)                           # next y
        done
        run_lines+=(12)                               # next x
    done
    run_lines+=(20)                                   # for x := 1 to 5 do
    for x in 1 2 3 4 5; do run_lines+=(21 20); done   # write(m[x]:5); next x
    run_lines+=(none)                                 # end.: the run is over
    run_sorted="${m[*]:1}"
}

# Prints where observed_lines first departs from run_lines, or nothing when they agree.
run_mismatch() {
    local i n=${#run_lines[@]}
    ((${#observed_lines[@]} > n)) && n=${#observed_lines[@]}
    for ((i = 0; i < n; i++)); do
        if [ "${observed_lines[i]:-(nothing)}" != "${run_lines[i]:-(nothing)}" ]; then
            echo "after ${i} steps: expected line ${run_lines[i]:-(nothing)}, saw ${observed_lines[i]:-(nothing)}"
            return 0
        fi
    done
}
