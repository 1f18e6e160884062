# For the benchmarks' scripts: a folder, $work, that goes when the script ends, and clips to loop.
export LC_ALL=C

clip_seconds=10
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make_clip SIZE KILOBITS writes $work/SIZE.mp4: movement and sensor noise, encoded as cameras do, without B-frames.
make_clip() {
    ffmpeg -v error -f lavfi -i "testsrc2=size=$1:rate=25:duration=$clip_seconds,noise=alls=6:allf=t" \
        -c:v libx264 -preset veryfast -profile:v main -bf 0 -g 50 -b:v "$2k" -pix_fmt yuv420p "$work/$1.mp4"
}
