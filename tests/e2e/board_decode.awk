# Reads the client area of a screenshot as one "red green blue" line per pixel, row
# after row (od of ImageMagick's rgb: output), width pixels a row, and prints what a
# user sees on the board:
#   square LEFT TOP RIGHT BOTTOM      the light-grey square, in client pixels (inclusive)
#   then 7 lines of 7 cells, top row first: 0-7 a piece's colour (by piece index),
#   L a white label cell with dark text, - light grey (no cell), x a grey cell with a
#   dimmed label and nothing white or dark (blocked, on a date without cover),
#   ? anything else.
# Cells are found from the grey square alone: it is 256 units wide, the board starts
# 16 units in, a cell is 32 units. Pixels near a cell's edges are left out.
BEGIN {
    # The piece colours, by piece index.
    split("100,57,30 28,240,220 200,40,120 200,200,80 100,200,100 250,200,0 60,120,240 40,200,250", colors, " ")
    for (i = 1; i <= 8; i++) piece[colors[i]] = i - 1
    left = top = 1e9; right = bottom = -1
}
NF == 3 {
    x = (NR - 1) % width; y = int((NR - 1) / width)
    hex = $1 "," $2 "," $3
    pixel[x, y] = hex
    isDark[hex] = $1 < 128 && $2 < 128 && $3 < 128
    if (hex == "192,192,192") {
        if (x < left) left = x
        if (x > right) right = x
        if (y < top) top = y
        if (y > bottom) bottom = y
    }
}
END {
    if (right < 0) { print "square none"; exit 0 }
    print "square", left, top, right, bottom
    unit = (right - left + 1) / 256
    for (y = top; y <= bottom; y++) {
        v = (y - top + 0.5) / unit - 16
        if (v < 0) continue
        r = int(v / 32); fv = v - 32 * r
        if (r > 6 || fv < 3 || fv > 29) continue
        for (x = left; x <= right; x++) {
            u = (x - left + 0.5) / unit - 16
            if (u < 0) continue
            c = int(u / 32); fu = u - 32 * c
            if (c > 6 || fu < 3 || fu > 29) continue
            h = pixel[x, y]
            n[c, r]++
            k = ++count[c, r, h]
            if (k > best[c, r]) { best[c, r] = k; mode[c, r] = h }
            if (isDark[h]) darkCount[c, r]++
            if (h == "255,255,255") whiteCount[c, r]++
        }
    }
    for (r = 0; r < 7; r++) {
        line = ""
        for (c = 0; c < 7; c++) {
            h = mode[c, r]; share = n[c, r] ? best[c, r] / n[c, r] : 0
            if ((h in piece) && share > 0.98) t = piece[h]
            else if (h == "192,192,192" && share > 0.98) t = "-"
            else if (h == "255,255,255" && darkCount[c, r] > 0) t = "L"
            else if (h == "192,192,192" && !darkCount[c, r] && !whiteCount[c, r]) t = "x"
            else t = "?"
            line = line (c ? " " : "") t
        }
        print line
    }
}
