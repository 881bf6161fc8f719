# What the build and the tests print, made to fit: awk -v columns=N -f fit_lines.awk
#
# A step that went well (a build step, a passing test, a configure line) is one short line; on a
# terminal (columns > 0) the next one writes over it, and the last is wiped. Anything else, such as
# a compiler's message, a failing test and its output, or the summary, comes as it is and stays.
# Nothing is left of a build that had nothing to do.

BEGIN { width = columns > 0 ? columns - 1 : 100 }

# Like ninja on a terminal, keeps both ends of what is too long.
function elide(text, left) {
  if (length(text) <= width) return text
  left = int((width - 3) / 2)
  return substr(text, 1, left) "..." substr(text, length(text) - (width - 3 - left) + 1)
}

function passing(text) {
  if (columns > 0) {
    printf "\r%s\033[K", elide(text)
    open = 1
  } else {
    print elide(text)
  }
  fflush()
}

function lasting(text) {
  if (open) printf "\r\033[K"
  open = 0
  print text
  fflush()
}

/^\[[0-9]+\/[0-9]+\] Re-checking globbed directories\.\.\.$/ { next }
/^ninja: no work to do\.$/ { next }
/^Internal ctest changing into directory: / { next }
/^ +Start +[0-9]+: / { next }

/^\[[0-9]+\/[0-9]+\] / || /^-- / || /^Test project / { passing($0); next }

# "  3/230 Test  #44: Name ..........   Passed    0.07 sec", without the padding.
/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
  outcome = $0
  sub(/^[^:]*: [^ ]* \.+ */, "", outcome)
  sub(/ +[0-9.]+ sec$/, "", outcome)
  line = sprintf("%7s %5.2f s  %s", $1, $(NF - 1), $4)
  if (outcome == "Passed") passing(line)
  else lasting(line "  " outcome)
  next
}

{ lasting($0) }

END { if (open) printf "\r\033[K" }
