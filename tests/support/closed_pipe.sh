# Sourced by the process tests: a pipe whose reader is gone before the first write,
# made so without waiting on another process.
#
# openClosedPipe FIFO: opens descriptor 9 as the write end of the named pipe FIFO (made
# anew) after its only reader is closed, so that every write into 9 fails as into a
# pipe whose reader went away. It is opened for reading and writing first, so that
# opening it for writing does not wait; closeClosedPipe closes 9 again.
openClosedPipe() {
    rm -f "$1"
    mkfifo "$1" || return 1
    exec 8<>"$1" 9>"$1" 8<&-
}
closeClosedPipe() { exec 9>&-; }
