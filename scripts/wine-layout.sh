# Sourced, not run: whether Wine's programs start with the fixed address-space layout that
# scripts/wine-run.sh gives them (see there why).
#   wine_layout_is_fixed      true when this shell already runs without address randomisation
#   wine_layout_can_be_fixed  true when `setarch -R` is allowed here (a container's system-call
#                             filter may refuse the personality change)
wine_layout_is_fixed() {
  local personality
  personality=$(cat /proc/self/personality 2>/dev/null) || return 1
  (( (16#$personality & 16#0040000) != 0 ))  # ADDR_NO_RANDOMIZE
}
wine_layout_can_be_fixed() {
  setarch -R true 2>/dev/null
}
