# Timing helpers shared by the side-by-side scripts; source it.

# "WALL CPU" seconds of one run of a command reading FILE on standard input,
# CPU being user plus system time.
run_once() {
    local file=$1
    shift
    local t
    t=$( { TIMEFORMAT='%R %U %S'; time "$@" < "$file" > /dev/null 2>&1; } 2>&1 )
    read -r wall user sys <<< "$t"
    echo "$wall $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')"
}
