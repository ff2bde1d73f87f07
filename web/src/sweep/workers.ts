import type { PageExecutor } from '../curve/curvesCore';

// What a worker runs: its own instance of the core from the script the one
// file carries, one pass at a time, each answer posted back.
function workerMain(): void {
  type Worker = { run(task: object): object | null };
  const factory = (self as unknown as { createKolvaneCore: () => Promise<{ PointWorker: new () => Worker }> })
    .createKolvaneCore;
  const ready = factory().then((core) => new core.PointWorker());
  self.onmessage = async (message: MessageEvent) => {
    const worker = await ready;
    self.postMessage(worker.run(message.data));
  };
}

export type Answer = (outcome: object) => void;

// The sweep queue's executor on Web Workers started from a Blob URL, each
// with an instance of its own. A cancel ends every worker at once and starts
// new ones, so that no pass goes on and no answer of one comes back.
export class WorkerPool implements PageExecutor {
  private readonly url: string;
  private workers: Worker[] = [];

  constructor(
    coreScript: string,
    readonly size: number,
    private readonly answer: Answer,
  ) {
    const source = `${coreScript}\n;self.createKolvaneCore = createKolvaneCore;\n(${workerMain.toString()})();\n`;
    this.url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    this.start();
  }

  run(task: object): void {
    const index = (task as { worker: number }).worker;
    this.workers[index]?.postMessage(task);
  }

  cancel(): void {
    for (const worker of this.workers) worker.terminate();
    this.start();
  }

  private start(): void {
    this.workers = Array.from({ length: this.size }, () => {
      const worker = new Worker(this.url);
      worker.onmessage = (message: MessageEvent) => {
        if (this.workers.includes(worker)) this.answer(message.data as object);
      };
      return worker;
    });
  }
}
