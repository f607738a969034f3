\version "2.24.0"
\language "nederlands"
% minuet.ly -- a short minuet for piano, with lyrics and a Scheme helper
%{ TODO: add fingering to the left hand
   and check the page turns %}

\header {
  title = "Minuet in G"
  composer = \markup { \italic "after" \bold "C. Petzold" }
  tagline = ##f
}

#(set-global-staff-size 19)
#(define (double-dur music)
   (ly:music-compress music (ly:make-moment 2 1)))

global = {
  \key g \major
  \time 3/4
  \tempo "Allegretto" 4 = 120
  \partial 4
}

melody = \relative c'' {
  \global
  \clef treble
  d4\p g,8( a b c) |
  d4 g,-. g-. |
  e'4\mf c8( d e fis) |
  g4 g,~ g |
  c4-> d8[ c b a] |
  b4 c8( b a g) |
  fis4 g8 a b g |
  <a cis e>2.\fermata \bar "||"
  r4 r8 r16 r16 R2. |
  \once \override NoteHead.color = #red
  bes'4^\markup { \small "dolce" } aes,_\< ges'\! |
  e!4 fis? dis'' ceses, |
  \tuplet 3/2 { g8 a b } c4 \breathe d4 |
}

bass = \relative c {
  \clef bass
  <g b d>2. |
  a2.-\tenuto |
  \set Staff.instrumentName = "Pno."
  \repeat volta 2 { b4 c d | }
  \alternative { { e2. } { fis2. } }
}

verse = \lyricmode {
  Dance a -- long __ the green, the sun is __ high
}

\score {
  \new PianoStaff <<
    \new Staff = "up" \with { midiInstrument = "acoustic grand" } {
      \new Voice = "mel" \melody
    }
    \new Lyrics \lyricsto "mel" \verse
    \new Staff = "down" { \bass }
  >>
  \layout {
    \context { \Score \override SpacingSpanner.base-shortest-duration = #(ly:make-moment 1/16) }
  }
  \midi { \tempo 4 = 120 }
}

tripleTime = #(define-music-function (music) (ly:music?)
  #{ \time 3/4 $music \bar "|." #})
