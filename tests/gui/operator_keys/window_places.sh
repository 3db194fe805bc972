# Steps at places inside a window, for the rows of every file here: a click and a pixel read,
# from the window's place as the window manager reports it.

# click_at <x> <y>: a click at x, y from gui_window's place.
click_at() {
  local place
  place=$(xdotool getwindowgeometry "$gui_window" | awk '/Position/ { print $2 }')
  xdotool mousemove $(( ${place%,*} + $1 )) $(( ${place#*,} + $2 )) click 1
  sleep 0.4
}

# pixel_at <picture> <x> <y>: the colour ("#FFFFFF") of the pixel at x, y from gui_window's place
# in the screenshot <picture> of the check's output folder.
pixel_at() {
  local place
  place=$(xdotool getwindowgeometry "$gui_window" | awk '/Position/ { print $2 }')
  convert "$gui_output/$1.png" -crop "1x1+$(( ${place%,*} + $2 ))+$(( ${place#*,} + $3 ))" txt:- | tail -1 | awk '{ print $3 }'
}

# expect_white <picture> <x> <y> <what>: the check fails unless the pixel at x, y of the
# screenshot <picture> (from gui_window's place) is white; <what> names the field in the failure.
expect_white() {
  local shown
  shown=$(pixel_at "$1" "$2" "$3")
  [ "$shown" = "#FFFFFF" ] || gui_fail "$4 is drawn $shown"
}


# darkest_in <picture> <x> <y> <width> <height>: the grey level (0 black … 255 white) of the
# darkest pixel of that area from gui_window's place in the screenshot <picture>: the colour of
# a text where its strokes are solid.
darkest_in() {
  local place
  place=$(xdotool getwindowgeometry "$gui_window" | awk '/Position/ { print $2 }')
  convert "$gui_output/$1.png" -crop "$4x$5+$(( ${place%,*} + $2 ))+$(( ${place#*,} + $3 ))" -colorspace Gray \
    -format '%[fx:int(255*minima+0.5)]' info:
}
