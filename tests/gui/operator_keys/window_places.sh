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

